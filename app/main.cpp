// Program entry: check that a window can be shown, create Form1, show it
// maximized (full screen in the projector profile) and run the event loop
// until the window is closed.
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "application.h"
#include "assets.h"
#include "command_line_help.h"
#include "decimal_separator.h"
#include "presets_options.h"
#include "projector_scale.h"
#include "ratio_floor.h"
#include "start_up.h"
#include "unit1.h"
#include "window_font.h"

int main(int argc, char* argv[]) {
  // The start-up's own messages come in the user's language too: chosen
  // from the command line as given, before Qt takes its options out.
  QStringList given;
  for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  ChooseStartLanguage(given, QLocale::system().uiLanguages());
  // --help and --version answer and end, as every command-line program does.
  if (const std::optional<QString> answer = CommandLineAnswer(given)) {
    PrintAnswer(*answer);
    return 0;
  }
  if (const QString reason = MissingDisplayReason(); !reason.isEmpty()) {
    ReportStartUpError(reason);
    return 1;
  }
  assets::InitResources();
  auto arguments = std::make_unique<ApplicationArguments>(argc, argv);

  auto guard = std::make_unique<PlatformFailureGuard>();
  auto application = std::make_unique<Application>(arguments->argc(), arguments->argv());
  guard->Release();

  // Below ratio 1 the window cannot be drawn to scale (ratio_floor.h): the
  // application is made again with the factor that brings it to 1. Qt reads
  // its factors only while an application object is made.
  const auto restart_at = [&](const QByteArray& factor) {
    application.reset();
    qputenv("QT_SCALE_FACTOR", factor);
    arguments = std::make_unique<ApplicationArguments>(argc, argv);
    guard = std::make_unique<PlatformFailureGuard>();
    application = std::make_unique<Application>(arguments->argc(), arguments->argv());
    guard->Release();
  };
  if (const double ratio = SmallestScreenRatio(); ratio < 1) {
    restart_at(ScaleFactorForRatioOne(GlobalScaleFactor(), ratio));
    ReportStartUpNote(BelowOneRatioNote(ratio, DecimalSeparator()));
  }

  // The teacher's presets; what cannot be used is said and left out.
  QStringList notes;
  const model::Presets presets = ReadPresets(
      QCoreApplication::arguments(), QLocale::system().uiLanguages(), DecimalSeparator(), notes);
  for (const QString& note : notes) PrintErrorLine(note);

  // The projector profile fills the screen at the ratio that fits it
  // (projector_scale.h), chosen now, before any window exists.
  const bool projector = presets.profile == model::ColourProfile::kProjector;
  if (const QScreen* screen = QGuiApplication::primaryScreen(); projector && screen != nullptr) {
    const double ratio = screen->devicePixelRatio();
    const QByteArray factor =
        ScaleFactorFor(FillRatio(screen->geometry().size() * ratio), ratio, GlobalScaleFactor());
    if (!factor.isEmpty()) restart_at(factor);
  }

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
  form.ApplyPresets(presets);
  form.ShowPresetNotes(notes);
  if (projector)
    form.showFullScreen();
  else
    form.showMaximized();
  return application->exec();
}
