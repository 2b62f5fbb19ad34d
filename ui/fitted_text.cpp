// Messages shown whole: a failure message and its advice can be longer than
// the box that shows them, and a path in them is one long word, which the
// toolkit never breaks (it wraps at blanks only). So the text is laid out
// here, with a line break wherever a line ends, at blanks and after the '/'
// of a long path; then shown at the box's size, or smaller down to a size
// that still reads, or else in a scrolling text area over the box.
#include "ui/ui.h"

#include <string.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

// Room for the longest message (1023 characters) with every '@' doubled and
// a break after each.
enum { shown_size = 4096 };

void label_area(const Fl_Widget *box, int *x, int *y, int *w, int *h)
{
    // As Fl_Widget::draw_label places a label aligned to a side: inside the
    // frame, 3 pixels in from each side.
    *x = box->x() + Fl::box_dx(box->box());
    *y = box->y() + Fl::box_dy(box->box());
    *w = box->w() - Fl::box_dw(box->box());
    *h = box->h() - Fl::box_dh(box->box());
    if (*w > 11 && (box->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT))) {
        *x += 3;
        *w -= 6;
    }
}

namespace {

struct line_breaker {
    char *out;
    size_t size, n;
    int for_label;
    double width;

    void put(char c)
    {
        // A label reads '@' as the start of a symbol; "@@" draws one '@'.
        int twice = for_label && c == '@';
        if (n + 1 + twice >= size)
            return;
        out[n++] = c;
        if (twice)
            out[n++] = c;
        out[n] = '\0';
    }
    void put(const char *s, size_t length)
    {
        for (size_t i = 0; i < length; i++)
            put(s[i]);
    }
};

// The length of the longest start of `word` (of `length` bytes) that fits in
// `room` pixels: up to and including a '/' when one fits, else whole
// characters, at least one. 0 when `at_line_start` is false and no '/' fits
// (the word then starts on a line of its own).
size_t longest_start(const char *word, size_t length, double room, int at_line_start)
{
    size_t best_slash = 0, best_any = 0;
    size_t i = 0;
    while (i < length) {
        int step = fl_utf8len((char)word[i]);
        if (step < 1 || i + step > length)
            step = 1;
        if (fl_width(word, (int)(i + step)) > room)
            break;
        i += step;
        best_any = i;
        if (word[i - 1] == '/')
            best_slash = i;
    }
    if (best_slash > 0)
        return best_slash;
    if (!at_line_start)
        return 0;
    if (best_any > 0)
        return best_any;
    int step = fl_utf8len((char)word[0]);
    return step < 1 || (size_t)step > length ? 1 : (size_t)step;
}

// One paragraph (no line break inside) into lines of the breaker's width.
void break_paragraph(line_breaker &b, const char *p, size_t length)
{
    // The line so far, as drawn, for measuring.
    char line[shown_size];
    size_t line_length = 0;
    auto fits = [&](size_t lead, const char *word, size_t word_length) {
        memset(line + line_length, ' ', lead);
        memcpy(line + line_length + lead, word, word_length);
        return fl_width(line, (int)(line_length + lead + word_length)) <= b.width;
    };
    auto append = [&](size_t lead, const char *word, size_t word_length) {
        for (size_t k = 0; k < lead; k++)
            b.put(' ');
        b.put(word, word_length);
        memset(line + line_length, ' ', lead);
        memcpy(line + line_length + lead, word, word_length);
        line_length += lead + word_length;
    };
    auto new_line = [&] {
        b.put('\n');
        line_length = 0;
    };
    size_t i = 0;
    while (i < length) {
        size_t blanks_start = i;
        while (i < length && p[i] == ' ')
            i++;
        // The blanks before a word stay on its line; at a break they go.
        size_t lead = i - blanks_start;
        size_t start = i;
        while (i < length && p[i] != ' ')
            i++;
        const char *word = p + start;
        size_t word_length = i - start;
        while (word_length > 0) {
            if (fits(lead, word, word_length)) {
                append(lead, word, word_length);
                break;
            }
            // A word that fits a line of its own goes there.
            if (line_length > 0 && fl_width(word, (int)word_length) <= b.width) {
                new_line();
                lead = 0;
                continue;
            }
            // A longer one (a path) is broken after a '/', beginning on this
            // line when a part of it fits; on an empty line at least one
            // character goes.
            memset(line + line_length, ' ', lead);
            double used = line_length + lead > 0 ? fl_width(line, (int)(line_length + lead)) : 0;
            size_t part = longest_start(word, word_length, b.width - used, line_length == 0);
            if (part > 0) {
                append(lead, word, part);
                word += part;
                word_length -= part;
                if (word_length == 0)
                    break;
            }
            new_line();
            lead = 0;
        }
    }
}

} // namespace

void break_lines(const char *text, int font, int size, int width, int for_label, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return;
    out[0] = '\0';
    if (!text)
        return;
    fl_font((Fl_Font)font, (Fl_Fontsize)size);
    line_breaker b{out, out_size, 0, for_label, (double)width};
    const char *p = text;
    for (;;) {
        const char *end = strchr(p, '\n');
        size_t length = end ? (size_t)(end - p) : strlen(p);
        // Tabs would be widened to the next stop; a blank is near enough.
        char paragraph[shown_size];
        if (length >= sizeof paragraph)
            length = sizeof paragraph - 1;
        for (size_t i = 0; i < length; i++)
            paragraph[i] = p[i] == '\t' || p[i] == '\r' ? ' ' : p[i];
        break_paragraph(b, paragraph, length);
        if (!end)
            break;
        b.put('\n');
        p = end + 1;
    }
}

// The height of `shown` as the box's label draws it at `size`.
static int label_height(const Fl_Box *box, const char *shown, int size, int width)
{
    fl_font(box->labelfont(), (Fl_Fontsize)size);
    int w = width, h = 0;
    fl_measure(shown, w, h, 1);
    return h;
}

void show_plain_text(Fl_Box *box, Fl_Text_Display *scroller, const char *text, int size)
{
    if (scroller)
        scroller->hide();
    box->show();
    box->labelsize((Fl_Fontsize)size);
    box->label(text);
    if (box->parent())
        box->parent()->redraw();
}

int show_fitted_text(Fl_Box *box, Fl_Text_Display *scroller, const char *text, int size)
{
    int x, y, w, h;
    label_area(box, &x, &y, &w, &h);
    static char shown[shown_size];
    for (int s = size; s >= smallest_text_size; s--) {
        break_lines(text, box->labelfont(), s, w, 1, shown, sizeof shown);
        if (label_height(box, shown, s, w) <= h) {
            if (scroller)
                scroller->hide();
            box->show();
            box->labelsize((Fl_Fontsize)s);
            box->copy_label(shown);
            if (box->parent())
                box->parent()->redraw();
            return s;
        }
    }
    if (!scroller) {
        // Nowhere to scroll: the smallest size, cut at the bottom.
        box->labelsize((Fl_Fontsize)smallest_text_size);
        box->copy_label(shown);
        if (box->parent())
            box->parent()->redraw();
        return smallest_text_size;
    }
    // The text area: the box's place, a scroll bar on the right, lines broken
    // as in the box (the area wraps only at blanks, too).
    scroller->resize(box->x(), box->y(), box->w(), box->h());
    scroller->textfont(box->labelfont());
    scroller->textsize((Fl_Fontsize)size);
    int text_width = scroller->w() - Fl::box_dw(scroller->box()) - scroller->scrollbar_width() - 8;
    break_lines(text, box->labelfont(), size, text_width, 0, shown, sizeof shown);
    scroller->buffer()->text(shown);
    scroller->scroll(1, 0);
    box->label("");
    box->hide();
    scroller->show();
    if (box->parent())
        box->parent()->redraw();
    return 0;
}
