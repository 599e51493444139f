// A PageSurface that records what a page writes, in order, and a word-wrap
// line counter for the text pane (13 visible lines of about 40 characters).
#pragma once

#include "content/content.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content_test {

struct Event {
    enum Kind { Topic, Line, Picture, Transparent };
    Kind kind;
    std::string text;     // topic, line text or picture path
    std::string message;  // the picture's missing-file message
    bool flag = false;    // blank-after, or the Transparent value
};

class RecordingSurface : public content::PageSurface {
public:
    std::vector<Event> events;

    void addTopic(std::string_view topic) override { events.push_back({Event::Topic, std::string(topic), {}, false}); }
    void addLine(std::string_view text, bool blankAfter) override
    {
        events.push_back({Event::Line, std::string(text), {}, blankAfter});
    }
    void loadPicture(std::string_view path, std::string_view message) override
    {
        events.push_back({Event::Picture, std::string(path), std::string(message), false});
    }
    void setTransparent(bool on) override { events.push_back({Event::Transparent, {}, {}, on}); }

    std::vector<Event> only(Event::Kind kind) const
    {
        std::vector<Event> picked;
        for (const Event& e : events)
            if (e.kind == kind)
                picked.push_back(e);
        return picked;
    }
    std::vector<std::string> topics() const
    {
        std::vector<std::string> names;
        for (const Event& e : only(Event::Topic))
            names.push_back(e.text);
        return names;
    }
    // The order of the steps, one letter each: 'T' topic, 'L' line, 'P'
    // picture, '0'/'1' Transparent off/on.
    std::string steps() const
    {
        std::string s;
        for (const Event& e : events)
            s += e.kind == Event::Topic ? 'T' : e.kind == Event::Line ? 'L' : e.kind == Event::Picture ? 'P' : e.flag ? '1' : '0';
        return s;
    }
    // The lines' blank-after flags, one letter each: 'b' set, '.' clear.
    std::string shape() const
    {
        std::string s;
        for (const Event& e : only(Event::Line))
            s += e.flag ? 'b' : '.';
        return s;
    }
};

// The rows a line takes in a pane of the given width with word wrap; an
// empty line takes one row, a word wider than the pane is broken.
inline std::size_t wrappedRows(std::string_view text, std::size_t width = 40)
{
    if (text.size() <= width)
        return 1;
    std::size_t rows = 1;
    std::size_t column = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos)
            end = text.size();
        std::size_t word = end - i;
        if (word == 0)
            break;
        if (column > 0 && column + 1 + word <= width) {
            column += 1 + word;
        } else {
            if (column > 0)
                ++rows;
            while (word > width) {
                ++rows;
                word -= width;
            }
            column = word;
        }
        i = end;
    }
    return rows;
}

// The rows the recorded page takes in the text pane.
inline std::size_t pageRows(const RecordingSurface& surface)
{
    std::size_t rows = 0;
    for (const Event& e : surface.only(Event::Line))
        rows += wrappedRows(e.text) + (e.flag ? 1 : 0);
    return rows;
}

}  // namespace content_test
