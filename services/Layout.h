#pragma once

// The wide-layout flag: set at start-up whenever the host reports a screen kind other
// than 0. Wide screens shift popups and panels to their wide positions.
bool isWideScreen();
void setWideScreen(int screenKind);
