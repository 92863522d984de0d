// Which part of the paint box a redraw changes. A change of the slider moves
// the curve by a few pixels, so only the pixels around the old and the new
// curve need to reach the screen, not the whole chart.
#pragma once

#include <QRegion>

namespace overlay {
class ChartBuffer;
}

// The region holding every pixel in which `buffer` may differ from how it
// was just before its last restore (see ChartBuffer::ChangedRows), as a few
// rectangles: the rows of neighbouring columns are joined into one rectangle
// as long as that adds at most kMergeSlack pixels that did not change. The
// whole buffer right after a new chart was copied in.
QRegion ChangedRegion(const overlay::ChartBuffer& buffer);

// Each rectangle is one more piece to paint and to send to the X server,
// each pixel beyond the changed ones costs little; this is the balance.
inline constexpr long kMergeSlack = 1024;
