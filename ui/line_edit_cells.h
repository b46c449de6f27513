// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <QLineEdit>

#include "cells.h"

namespace matrices {

// The engine's cells are the window's text fields themselves: a command reads
// each text as it stands and its writes show at once. Texts cross as UTF-8.
class LineEditCells : public CellAccess {
public:
    explicit LineEditCells(const std::array<QLineEdit*, kFieldCount>& fields) : fields_(fields) {}

    std::string_view text(int field) const override;
    void setText(int field, std::string_view text) override;
    void clearMessage() override;

private:
    const std::array<QLineEdit*, kFieldCount>& fields_;
    // Each field's text as last read, in UTF-8.
    mutable std::array<std::string, kFieldCount> readings_;
};

}  // namespace matrices
