// Redrawing for a whole lesson must not grow the program: resident memory
// after 10,000 redraws stays within 1 MB of that after the first 100.
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "curve_model.h"
#include "period_scroll_bar.h"
#include "window_fixture.h"

namespace {

constexpr long kAllowedGrowthBytes = 1L << 20;

long ResidentBytes() {
  long pages_total = 0, pages_resident = 0;
  std::ifstream("/proc/self/statm") >> pages_total >> pages_resident;
  return pages_resident * sysconf(_SC_PAGESIZE);
}

class Memory : public WindowTest {
 protected:
  // Redraws through the slider, sweeping it over its whole range.
  void Redraw(int count) {
    for (int i = 0; i < count; ++i) {
      ++sweep_;
      const int span = model::kMaxPosition - model::kMinPosition + 1;
      form_->ScrollBar1->setValue(model::kMinPosition + (sweep_ * 37) % span);
      QCoreApplication::processEvents();
    }
  }
  int sweep_ = 0;
};

TEST_F(Memory, TenThousandRedrawsDoNotGrowTheProgram) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  Settle();

  Redraw(100);
  const long after100 = ResidentBytes();
  Redraw(9'900);
  const long after10000 = ResidentBytes();
  std::cout << "resident memory after 100 redraws: " << after100 / 1024
            << " KiB, after 10000: " << after10000 / 1024 << " KiB" << std::endl;
  ASSERT_GT(form_->redraw_count(), 9'000);
  EXPECT_LE(after10000 - after100, kAllowedGrowthBytes);
}

}  // namespace
