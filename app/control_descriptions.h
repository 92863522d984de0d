// The accessible names and descriptions of the window's controls: what a
// screen reader says for each and what it is for.
#pragma once

class TForm1;

void DescribeControls(TForm1& form);
