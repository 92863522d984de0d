#include "curve_region.h"

#include "chart_buffer.h"

#include <QRect>

namespace {

long Area(const QRect& r) { return long(r.width()) * r.height(); }

}  // namespace

QRegion ChangedRegion(const overlay::ChartBuffer& buffer) {
  const QSize size = buffer.size();
  if (buffer.ChangedEverywhere()) return QRegion(QRect(QPoint(0, 0), size));
  QRegion region;
  QRect pending;     // the rectangle being grown, left to right
  long changed = 0;  // pixels of its columns that may have changed
  for (int x = 0; x < size.width(); ++x) {
    const overlay::ColumnRows rows = buffer.ChangedRows(x);
    if (rows.empty()) {
      if (!pending.isEmpty()) region += pending;
      pending = QRect();
      changed = 0;
      continue;
    }
    const QRect column(x, rows.top, 1, rows.bottom - rows.top + 1);
    const QRect merged = pending.united(column);
    if (!pending.isEmpty() && Area(merged) > changed + column.height() + kMergeSlack) {
      region += pending;
      pending = column;
      changed = column.height();
    } else {
      pending = merged;
      changed += column.height();
    }
  }
  if (!pending.isEmpty()) region += pending;
  return region;
}
