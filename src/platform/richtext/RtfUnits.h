// Units shared by the RTF reader, writer and drawing: margins and indents of a document are kept
// in pixels at 96 dpi (what a QTextEdit shows on a normal screen); RTF measures them in twips.
#pragma once

namespace richtext::detail {

constexpr double kLayoutDpi = 96.0;
constexpr double kTwipsPerUnit = 1440.0 / kLayoutDpi;

} // namespace richtext::detail
