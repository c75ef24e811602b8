/*
 * Fills a sentence's template recursively: the template is translated first, then each marker is
 * replaced by its argument, rendered through the same function.
 */
#include "files/Text.h"

std::string Text::render(const std::function<std::string(const char*)>& translate) const {
    if (!source_) return literal_;
    const std::string pattern = translate(source_);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit after the percent sign is read, so %10 gives the first argument followed
        // by a 0.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A translation naming an argument that is not there shows the marker.
            if (n < args_.size()) {
                out += args_[n].render(translate);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string Text::english() const {
    return render([](const char* source) { return std::string(source); });
}
