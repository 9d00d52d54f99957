#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The core is written without Qt, in Russian, the interface's source
// language. A text a user may see is marked TRANSLATABLE(context, text):
// here it is the text itself; lupdate reads the marker as Qt's
// QT_TRANSLATE_NOOP, and the layer that shows the text translates it with
// QCoreApplication::translate under the same context. The contexts:
//   "Parameters"  the values' labels, units and names, the form's messages
//                 and their templates, the caption «Ошибка входных данных»,
//                 the zero-state message
//   "Systems"     the names of the five systems
//   "Sampling"    the warning about too coarse a step
//   "Sweep"       the problems of a sweep's range
//   "Measurement" why a text is no table of measured numbers
//   "Fit"         why measured data give no fit
#define TRANSLATABLE(context, text) text

namespace resotron {

// Given a context and a source text, the text to show. The default shows the
// source text.
using TextLookup = std::function<std::string(const char* context, const char* source)>;
std::string UntranslatedText(const char* context, const char* source);

// One argument of a message: a number or a name as it stands, or a
// translatable text (context not null) that is translated before it is put
// in; `inSentence` writes its first letter in lower case, for a name inside
// a sentence.
struct MessageArgument {
    std::string text;
    const char* context = nullptr;
    bool inSentence = false;
};

// A text put together from a translatable template with %1, %2, ... and its
// arguments, so that a translation can reorder them; empty when there is
// nothing to say.
struct Message {
    const char* context = nullptr;
    const char* source = nullptr;
    std::vector<MessageArgument> arguments;

    bool Empty() const { return source == nullptr || *source == '\0'; }
    // The template and the translatable arguments translated by `lookup`,
    // then filled in.
    std::string Text(const TextLookup& lookup = UntranslatedText) const;
};

// Puts the arguments in place of %1 … %9.
std::string FillTemplate(std::string_view pattern, const std::vector<std::string>& arguments);

// The first letter in lower case (Latin or Cyrillic; anything else is left
// as it is): a name inside a sentence.
std::string InSentence(std::string name);

} // namespace resotron
