// Where each window was and how large, kept in the settings between runs under its object name.
#pragma once

class QWidget;

namespace torvik {

// Puts a window back where it was last closed. Qt moves a window whose screen is gone onto one
// that exists, so a laptop undocked from its second monitor still shows it.
void RestoreGeometry(QWidget* window);
void StoreGeometry(const QWidget* window);

} // namespace torvik
