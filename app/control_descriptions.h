// The accessible names and descriptions of the window's controls: what a
// screen reader says for each and what it is for, by the keys the window
// description gives each control.
#pragma once

class TForm1;

void DescribeControls(TForm1& form);

// The same for the fit display's controls, once they are made.
void DescribeFitControls(TForm1& form);
// The same for the check's buttons and result, made with the answer hidden.
void DescribeAnswerControls(TForm1& form);

// The slider's description again, whose step is a number in the window's
// decimal separator (TForm1::separator), after that changed.
void DescribeSlider(TForm1& form);
