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
// rectangles. Going left to right, the rows of each column join the
// rectangle of the columns before as long as it then holds at most
// kMergeSlack pixels that did not change; otherwise they start a rectangle
// of their own. A column without change ends the rectangle, and the next
// one starts afresh. The whole buffer right after a new chart was copied in.
QRegion ChangedRegion(const overlay::ChartBuffer& buffer);

// Each rectangle is one more piece to paint and to send to the X server,
// each pixel beyond the changed ones costs little; this is the balance.
inline constexpr long kMergeSlack = 1024;
