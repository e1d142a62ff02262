// The one way the engine speaks to the user. The engine only declares it:
// every program (the desktop program, tharvel-cli, each test) supplies the
// one definition that fits it. It returns when the user has seen the text.
#pragma once

// Shows `text` (terminated, line feeds break lines) to the user.
void showMessage(const char* text);
