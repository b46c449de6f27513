// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/worksheet/cells.h"
#include "ui/text_field/text_field.h"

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
    // writes it makes to one field only the last can be seen. The writes from
    // keepWrites() on are kept, and applyKeptWrites() gives each field the
    // last of its own, as they would have left it; so an assistive technology
    // too is told of each field once, and a screen reader is not flooded with
    // events that would drown the command's sentence. Reading a field in
    // between gives what was last written to it.
    void keepWrites();
    void applyKeptWrites();
    // For a change that must land all or nothing: dropKeptWrites() forgets
    // the kept writes, as if none had been made.
    void dropKeptWrites();
    // Whether a sentence was written into the message line since the last
    // keepWrites().
    bool messageWritten() const { return messageWritten_; }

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
    bool messageWritten_ = false;
    std::array<KeptWrite, kFieldCount> kept_;
};

}  // namespace matrices
