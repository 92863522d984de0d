// PeriodScrollBar: implementation to come.
