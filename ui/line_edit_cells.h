// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cells.h"
#include "text_field.h"

namespace matrices {

// The engine's cells are the window's text fields themselves: a command reads
// each text as it stands and its writes show at once. Texts cross as UTF-8.
class LineEditCells : public CellAccess {
public:
    explicit LineEditCells(const std::array<TextField*, kFieldCount>& fields) : fields_(fields) {}

    std::string_view text(int field) const override;
    void setText(int field, std::string_view text) override;
    void clearMessage() override;

    // While a command runs, nothing is drawn and no input is taken, so of the
    // writes it makes to one field only the last can be seen, unless an
    // assistive technology listens: it is sent an event for each. When none
    // listens, the writes from keepWrites() on are kept, and applyKeptWrites()
    // gives each field the last of its own, as they would have left it.
    // Reading a field in between gives what was last written to it.
    void keepWrites();
    void applyKeptWrites();
    // For a change that writes each field at most once, all or nothing: the
    // writes are kept whether or not an assistive technology listens (each
    // field still gets one write), and dropKeptWrites() forgets them, as if
    // none had been made.
    void keepEveryWrite();
    void dropKeptWrites();

private:
    QString currentText(int field) const;
    void write(int field, const QString& text);

    // A kept field: the last text written, and whether the message line was
    // cleared after it.
    struct KeptWrite {
        std::optional<QString> text;
        bool cleared = false;
    };

    const std::array<TextField*, kFieldCount>& fields_;
    // Each field's text as last read, in UTF-8.
    mutable std::array<std::string, kFieldCount> readings_;
    bool keeping_ = false;
    std::array<KeptWrite, kFieldCount> kept_;
};

}  // namespace matrices
