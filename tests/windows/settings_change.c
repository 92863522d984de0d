/* Announces changed region settings the way Windows' own settings do:
   WM_SETTINGCHANGE with "intl", sent to every top-level window. Ends with
   0 once every window has had it. */
#include <windows.h>

int main(void) {
  DWORD_PTR answer = 0;
  const LRESULT sent = SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, (LPARAM)L"intl",
                                           SMTO_ABORTIFHUNG, 5000, &answer);
  return sent ? 0 : 1;
}
