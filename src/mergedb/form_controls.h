#pragma once
// Controls the database windows make alike: buttons named as their forms
// name them, and the "Help" button each of them carries but never shows.

#include <QPushButton>
#include <QString>

inline QPushButton* NamedButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

inline QPushButton* HiddenHelpButton(QWidget* parent)
{
    QPushButton* button = NamedButton(parent, QStringLiteral("Help"), "cmdHelp");
    button->setVisible(false);
    return button;
}
