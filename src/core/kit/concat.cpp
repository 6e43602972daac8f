#include "core/kit/concat.h"

#include "core/kit/Utf8.h"

void concat::Clear()
{
    puffer_.clear();
    laenge_ = 0;
}

void concat::Concat(const std::string& text)
{
    const int64_t n = static_cast<int64_t>(Utf16Laenge(text));
    const int64_t neu = laenge_ + n;
    if (neu >= kapazitaet_) {
        kapazitaet_ += 2 * neu + 1;
        // Bytes: at least as many as characters; grow the storage in the same steps.
        const size_t bytes = puffer_.size() + text.size();
        if (puffer_.capacity() < bytes) puffer_.reserve(bytes * 3);
    }
    puffer_ += text;
    laenge_ = static_cast<int32_t>(neu);
}
