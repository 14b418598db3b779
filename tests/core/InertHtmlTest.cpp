#include "importer/InertHtml.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

// What a bank's HTML keeps: its text, formatting and pictures, never code, frames, plug-ins or
// addresses that run code, however they are spelled.

namespace {

TEST(InertHtml, TakesOutWhatRunsOrLoadsAndKeepsTheRest) {
    const struct {
        const char* html;
        const char* kept;
    } cases[] = {
        {"3 < 5 y <b>x</b><br/>", "3 < 5 y <b>x</b><br/>"},
        // However a comment is ended, what follows is read as HTML and cleaned like the rest.
        {"a<!-- <b> -->b<!--><script>x()</script>c<!-- --!><script>y()</script>d", "abcd"},
        {"<p title=\"x><script>z()</script>", "<p>"},
        {"<p class=c", "<p class=c>"},
        {"<script>alert(1)</script><b>x</b>", "<b>x</b>"},
        {"a<SCRIPT type=x>if (a<b) f('</p>')</SCRIPT >y", "ay"},
        {"<script>sin cerrar <b>", ""},
        {"<p>a</p></script>", "<p>a</p>"},
        {"<iframe src=x><iframe></iframe>z</iframe>w", "w"},
        {"<object data=x><embed src=y></object>k<embed src=y>", "k"},
        {"<meta http-equiv=\"refresh\" content=\"0;url=x\"><base href=x>t", "t"},
        {"<p onclick=\"x()\" class=c>a</p>", "<p class=c>a</p>"},
        {"<img src='a.png' alt=\"3 > 2\" onerror=alert(1)>", "<img src='a.png' alt=\"3 > 2\">"},
        {"<a href=\"x\"onmouseover=\"y\">l</a>", "<a href=\"x\">l</a>"},
        {"<a HREF=\" JavaScript:x\" title='t'>l</a>", "<a title='t'>l</a>"},
        {"<a href=\"java&#x09;script&colon;alert(1)\">l</a>", "<a>l</a>"},
        {"<a href=\"&#106avascript:alert(1)\">l</a>", "<a>l</a>"},
        {"<a href=\"java&Tab;script:x\">l</a>", "<a>l</a>"},
        {"<form action=vbscript:x><svg><a xlink:href='javascript:x'>l</a></svg></form>",
         "<form><svg><a>l</a></svg></form>"},
        {"<a href=\"https://ejemplo.org/javascript:\">l</a>",
         "<a href=\"https://ejemplo.org/javascript:\">l</a>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inertHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.kept)) << c.html;
    }
}

} // namespace
