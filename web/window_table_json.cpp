// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_table_json.h"

#include <cstdio>
#include <string_view>

#include "engine/worksheet/cells.h"
#include "window_table/form1_controls.h"
#include "window_table/window_face.h"
#include "window_table/window_texts.h"

namespace matrices::web {

namespace {

// A JSON document written member by member; strings are escaped as JSON
// asks, every other byte of the UTF-8 kept.
class JsonWriter {
public:
    // Gives a reference, so that the caller can move the finished document out.
    std::string& text() { return text_; }

    void string(std::string_view value)
    {
        text_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text_ += escaped;
            } else {
                text_ += c;
            }
        }
        text_ += '"';
    }

    void key(std::string_view name)
    {
        separate();
        string(name);
        text_ += ':';
        // The value belongs to this key, so an open() that follows must write no comma between the
        // colon and its bracket.
        first_ = true;
    }

    void member(std::string_view name, std::string_view value)
    {
        key(name);
        string(value);
        // key() left the flag set for a value; clearing it makes the next key write its comma. Two
        // members, left 8 and top 16, thus give "left":8,"top":16.
        first_ = false;
    }

    void member(std::string_view name, int value)
    {
        key(name);
        text_ += std::to_string(value);
        first_ = false;
    }

    void member(std::string_view name, bool value)
    {
        key(name);
        text_ += value ? "true" : "false";
        first_ = false;
    }

    void open(char bracket)
    {
        separate();
        text_ += bracket;
        first_ = true;
    }

    void close(char bracket)
    {
        text_ += bracket;
        // The closed object or array is itself an element of the one around it, so whatever
        // follows needs a comma. This is why one flag serves every depth without a stack.
        first_ = false;
    }

private:
    // Writes the comma owed before a new key or bracket, none right after an opening bracket or a
    // key.
    void separate()
    {
        if (!first_)
            text_ += ',';
        first_ = false;
    }

    std::string text_;
    bool first_ = true;
};

std::string colourText(Rgb colour)
{
    // Eight bytes hold the # sign, six digits and the closing null; kTeal, 0, 128, 128, gives
    // #008080.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

void geometry(JsonWriter& json, const Rect& rect)
{
    json.member("left", rect.left);
    json.member("top", rect.top);
    json.member("width", rect.width);
    json.member("height", rect.height);
}

void font(JsonWriter& json, FaceFont face)
{
    json.key("font");
    json.open('{');
    json.member("size", face.pixelSize);
    json.member("bold", face.bold);
    json.member("italic", face.italic);
    json.close('}');
}

void field(JsonWriter& json, int index)
{
    json.open('{');
    // The literal is wrapped because a bare one would convert to bool sooner than to string_view,
    // and the member would read true.
    json.member("kind", std::string_view("field"));
    json.member("name", fieldName(index));
    json.member("field", index);
    const std::string_view parent = fieldParent(index);
    // A field on the window itself has no parent member; the reader must take its absence to mean
    // the window.
    if (parent != kFormName)
        json.member("parent", parent);
    geometry(json, fieldGeometry(index));
    font(json, fieldFont(index));
    json.member("colour", colourText(fieldColour(index)));
    json.member("hint", fieldHint(index));
    json.member("accessibleName", fieldAccessibleName(index));
    json.close('}');
}

void button(JsonWriter& json, const ButtonControl& control, const GroupBoxControl& box)
{
    json.open('{');
    json.member("kind", std::string_view("button"));
    json.member("name", control.name);
    json.member("parent", control.groupBox);
    // Only tells whether there is a command; it is false for the button that ends the program. The
    // command itself is found by the button's name.
    json.member("command", control.command != nullptr);
    json.member("caption", captionOf(control));
    geometry(json, control.geometry);
    // A button without a font of its own takes its group box's, so box must be the one that
    // control.groupBox names.
    font(json, control.font == ButtonFont::Own ? kPlainFace : box.font);
    json.member("hint", control.hint);
    json.close('}');
}

void groupBox(JsonWriter& json, const GroupBoxControl& box)
{
    json.open('{');
    json.member("kind", std::string_view("groupBox"));
    json.member("name", box.name);
    json.member("caption", box.caption);
    geometry(json, box.geometry);
    font(json, box.font);
    json.member("colour", colourText(box.colour));
    json.close('}');
}

void label(JsonWriter& json, const LabelControl& control)
{
    json.open('{');
    json.member("kind", std::string_view("label"));
    json.member("name", control.name);
    json.member("caption", control.caption);
    geometry(json, control.geometry);
    // A label's row holds only a size; bold without italic is fixed here.
    font(json, {control.pixelSize, true, false});
    json.member("colour", colourText(control.colour));
    json.close('}');
}

}  // namespace

std::string windowTableJson()
{
    JsonWriter json;
    json.open('{');
    json.member("caption", kWindow.title);
    json.member("width", kWindow.geometry.width);
    json.member("height", kWindow.geometry.height);
    json.member("face", std::string_view(kWindowFace));
    json.member("applicationTitle", std::string_view(MATRICES_APPLICATION_TITLE));
    json.member("aboutText", std::string_view(kAboutText));
    json.member("menuItem", std::string_view(kAboutItemCaption));
    json.member("messageField", kEdit1);
    // The window-wide tab order: the fields on the window itself, then each
    // group box followed by its buttons and its fields; the labels last.
    json.key("controls");
    json.open('[');
    // Walks the fields by index and keeps those on the window: grids M and N and the message line.
    // Grid R's cells are written with their group box below.
    for (int index = 0; index < kFieldCount; ++index)
        if (fieldParent(index) == kFormName)
            field(json, index);
    for (const GroupBoxControl& box : kGroupBoxes) {
        groupBox(json, box);
        // kButtons already stands in tab order, with Fin before Reset, and this filter keeps that
        // order within each box.
        for (const ButtonControl& control : kButtons)
            if (control.groupBox == box.name)
                button(json, control, box);
        for (int index = 0; index < kFieldCount; ++index)
            if (fieldParent(index) == box.name)
                field(json, index);
    }
    for (const LabelControl& control : kLabels)
        label(json, control);
    json.close(']');
    json.close('}');
    // text() returns an lvalue reference, so without the move the whole document would be copied;
    // json is not used afterwards.
    return std::move(json.text());
}

}  // namespace matrices::web
