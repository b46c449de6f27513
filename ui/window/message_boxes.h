// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

#include "window_table/window_texts.h"

class QWidget;

namespace matrices {

// Both boxes are modal, carry the application title and a single OK button,
// and return when the user closes them.
// The error box shows its text as given, already finished by the engine.
void showErrorBox(QWidget* parent, const QString& applicationTitle, const std::string& boxText);
void showAboutBox(QWidget* parent, const QString& applicationTitle);

}  // namespace matrices
