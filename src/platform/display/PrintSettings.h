#pragma once

#include "platform/support/BRect.h"

#include <string>

class BMessage;
class QPageLayout;
class QPrinter;

/// What the page and print dialogs decide.
struct PrintSettings {
    enum class Sides : int32 { One, LongEdge, ShortEdge };

    /// With the paper that is usual where the user lives.
    PrintSettings();

    /// What is missing or makes no sense keeps its default.
    static PrintSettings FromMessage(const BMessage& message);
    BMessage ToMessage() const;

    static PrintSettings FromPrinter(const QPrinter& native);
    void ApplyTo(QPrinter& native) const;
    QPageLayout Layout() const;
    void SetLayout(const QPageLayout& layout);

    /// In points, as the sheet is read: wider than tall for landscape.
    BRect paper;
    BRect printable;
    bool landscape = false;

    std::string printer;
    /// When not empty, a PDF is written here and no printer is used.
    std::string file;
    int32 firstPage = 1;
    int32 lastPage = INT32_MAX;
    int32 copies = 1;
    bool collate = true;
    bool reversed = false;
    bool color = true;
    Sides sides = Sides::One;
};
