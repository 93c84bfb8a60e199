/*
 * Maps word lengths and language numbers onto zero-based storage, checking the range before the
 * subtraction so that a bad index raises instead of reaching the array.
 */
#include "shared/veldrin1.h"

#include "platform/errors.h"

namespace shared {

qint32& LengthArray::operator[](int lunghezza) {
    if (lunghezza < kMinLunghezza || lunghezza > kMaxLunghezza)
        platform::raise(platform::kSubscriptOutOfRange);
    // Length 3 is element 0 and length 15 is element 12.
    return values_[static_cast<size_t>(lunghezza - kMinLunghezza)];
}

qint32 LengthArray::operator[](int lunghezza) const {
    if (lunghezza < kMinLunghezza || lunghezza > kMaxLunghezza)
        platform::raise(platform::kSubscriptOutOfRange);
    return values_[static_cast<size_t>(lunghezza - kMinLunghezza)];
}

QString& Veldrin1::alfabeti(int i) {
    if (i < 1 || i > 3)
        platform::raise(platform::kSubscriptOutOfRange);
    return alfabetiStore[static_cast<size_t>(i - 1)];
}

} // namespace shared
