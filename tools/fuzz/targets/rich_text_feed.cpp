// Rich text as the story, the dialogs and the server's messages bring it: parsed, stripped and laid out.
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {
namespace {

// The spans keep their promise: in order, none empty, covering every character.
void CheckSpans(const RichText& text, std::string_view input) {
    size_t end = 0;
    for (const RichText::Span& span : text.spans) {
        if (span.begin != end || span.end <= span.begin) Finding(fmt::format("a gap or empty span in {:?}", input));
        end = span.end;
    }
    if (end != text.characters.size()) Finding(fmt::format("spans do not cover {:?}", input));
}

}  // namespace

void FeedRichText(std::string_view input) {
    FuzzClient::Get();
    CheckSpans(RichText::Parse(input), input);
    StripTags(input);
    TryParseColor(input);
    // Wrapped in a box and shrinking, and in columns, as the story's window and the vertical captions set it.
    TextLayout(input, {.size = 24, .minSize = 12}, {300, 80});
    TextLayout(input, {.size = 18, .vertical = true}, {120, 300});
}

}  // namespace Orvane::Fuzz
