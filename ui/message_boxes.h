#pragma once

#include <string>

#include <QString>

class QWidget;

extern const char* const kAboutText;

// Both boxes are modal, carry the application title and a single OK button,
// and return when the user closes them.
void showErrorBox(QWidget* parent, const QString& applicationTitle, const std::string& failureMessage);
void showAboutBox(QWidget* parent, const QString& applicationTitle);
