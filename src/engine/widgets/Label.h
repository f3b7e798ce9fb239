#pragma once

#include <memory>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

struct TextPaint;

// A text with "[rrggbb]...[-]" colours, in a style of kit/TextStyles. Without a width it is as large as its text;
// with one it wraps, and shrinks when it would exceed its height or its number of lines. The pivot aligns it.
class Label : public Widget {
public:
    // These and the colour come from the style unless they are given.
    float FontSize = 0;
    std::optional<Color> Outline;
    std::optional<float> OutlineWidth;
    int MaxLines = 0;  // "lines" in content; 0 for any number
    bool Markup = true;

    Label();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    Vec2 Size() const override;
    void Paint(Painter& painter) const override;
    bool PaintAhead() const override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    void SetNumber(std::int64_t number) { m_text = std::to_string(number); }
    // The text as the player reads it.
    std::string PlainText() const;
    Vec2 TextSize() const;

protected:
    void OnCreate() override;

private:
    struct Cache;

    void ApplyStyle();
    const TextLayout& Layout() const;
    TextPaint Colours() const;

    std::string m_text;
    std::string m_key;
    std::string m_style = "body";
    mutable std::shared_ptr<Cache> m_cache;
};

}  // namespace engine
