// Program entry: check that a window can be shown, create Form1, show it
// maximized and run the event loop until the window is closed.
#include "application.h"
#include "assets.h"
#include "start_up.h"
#include "unit1.h"
#include "window_font.h"

int main(int argc, char* argv[]) {
  if (const QString reason = MissingDisplayReason(); !reason.isEmpty()) {
    ReportStartUpError(reason);
    return 1;
  }
  assets::InitResources();
  ApplicationArguments arguments(argc, argv);

  PlatformFailureGuard guard;
  Application application(arguments.argc(), arguments.argv());
  guard.Release();

  if (const QString failed = LoadCarriedFonts(); !failed.isEmpty()) {
    ReportStartUpError(failed);
    return 1;
  }
  if (const QString font = MissingWindowFont(); !font.isEmpty()) {
    ReportStartUpError(font);
    return 1;
  }
  const QString missing = FirstMissingPicture({QString::fromLatin1(assets::kChartPicture),
                                               QString::fromLatin1(assets::kInfoPicture),
                                               QString::fromLatin1(assets::kIcon)});
  if (!missing.isEmpty()) {
    ReportStartUpError(MissingPictureMessage(missing));
    return 1;
  }

  TForm1 form;
  form.showMaximized();
  return application.exec();
}
