#include "shared/vocabulary_lines.h"

#include "platform/line_split.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace shared {

namespace {

// The upper case of every 8-bit character, taken from platform::ucase so
// the two can never differ; a value above 255 would leave the 8-bit set.
const std::array<char16_t, 256>& maiuscole() {
    static const std::array<char16_t, 256> tabella = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = platform::ucase(QString(QChar(char16_t(b)))).at(0).unicode();
        return t;
    }();
    return tabella;
}

// FNV-1a over the bytes, then the finaliser of MurmurHash3 so that the low
// bits, which choose the slot, depend on every byte.
quint32 hashRiga(const char* dati, qsizetype lunghezza) {
    quint64 h = 14695981039346656037ull;
    for (qsizetype i = 0; i < lunghezza; ++i)
        h = (h ^ uchar(dati[i])) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return quint32(h);
}

constexpr qsizetype kMaxTesto = std::numeric_limits<quint32>::max() - 1;

} // namespace

void RigheVocabolario::svuota() {
    testo_.clear();
    posti_.clear();
    occupati_ = 0;
    altre_.clear();
}

void RigheVocabolario::carica(QByteArray contenuto) {
    svuota();
    // A last line without its end gets one: every line kept is followed by
    // LF, and none grows.
    if (contenuto.size() > kMaxTesto)
        contenuto.truncate(kMaxTesto);
    if (!contenuto.isEmpty() && !contenuto.endsWith('\n'))
        contenuto.append('\n');

    // The lines are upper-cased in place, each moving only towards the
    // start; `tenuti` bytes at the start hold the lines kept so far.
    testo_ = std::move(contenuto);
    char* dati = testo_.data();
    const auto& tabella = maiuscole();
    qsizetype tenuti = 0;
    qsizetype righe = 0;
    platform::forEachLine(testo_, [&](qsizetype inizio, qsizetype lunghezza) {
        if (lunghezza == 0)
            return;
        bool fuori = false;
        for (qsizetype i = 0; i < lunghezza && !fuori; ++i)
            fuori = tabella[uchar(dati[inizio + i])] > 0xFF;
        if (fuori) {
            altre_.insert(platform::ucase(QString::fromLatin1(dati + inizio, lunghezza)));
            return;
        }
        for (qsizetype i = 0; i < lunghezza; ++i)
            dati[tenuti + i] = char(tabella[uchar(dati[inizio + i])]);
        dati[tenuti + lunghezza] = '\n';
        tenuti += lunghezza + 1;
        ++righe;
    });
    testo_.truncate(tenuti);
    testo_.squeeze();

    // The table, sized once for every line (at most four slots in five
    // taken), is filled a batch at a time: the slots of a batch are fetched
    // from memory together rather than one after the other.
    ingrandisci(std::bit_ceil(size_t(righe + righe / 4 + 16)));
    constexpr int kLotto = 16;
    struct Riga {
        quint32 posizione;
        qsizetype lunghezza;
        quint32 hash;
    };
    Riga lotto[kLotto];
    const char* testo = testo_.constData();
    const size_t maschera = posti_.size() - 1;
    qsizetype dove = 0;
    while (dove < tenuti) {
        int n = 0;
        while (n < kLotto && dove < tenuti) {
            const auto* a =
                static_cast<const char*>(std::memchr(testo + dove, '\n', size_t(tenuti - dove)));
            const qsizetype lunghezza = a - (testo + dove);
            const quint32 hash = hashRiga(testo + dove, lunghezza);
            __builtin_prefetch(&posti_[hash & maschera]);
            lotto[n++] = {quint32(dove), lunghezza, hash};
            dove += lunghezza + 1;
        }
        // A line held twice keeps one slot.
        for (int k = 0; k < n; ++k) {
            if (trova(testo + lotto[k].posizione, lotto[k].lunghezza, lotto[k].hash) < 0)
                inserisci(lotto[k].posizione, lotto[k].hash);
        }
    }
}

bool RigheVocabolario::aggiungi(QByteArrayView riga) {
    if (riga.contains('\n') || testo_.size() + riga.size() + 1 > kMaxTesto)
        return false;
    if (riga.isEmpty())
        return true;
    const auto& tabella = maiuscole();
    QByteArray maiuscola(riga.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const char16_t c = tabella[uchar(riga[i])];
        if (c > 0xFF) {
            altre_.insert(platform::ucase(QString::fromLatin1(riga)));
            return true;
        }
        maiuscola[i] = char(c);
    }
    const quint32 hash = hashRiga(maiuscola.constData(), maiuscola.size());
    if (trova(maiuscola.constData(), maiuscola.size(), hash) >= 0)
        return true;
    const auto posizione = quint32(testo_.size());
    testo_ += maiuscola;
    testo_ += '\n';
    inserisci(posizione, hash);
    return true;
}

bool RigheVocabolario::contiene(const QString& parola) const {
    if (parola.isEmpty())
        return false;
    for (const QChar c : parola) {
        // No line holds a line end.
        if (c == QLatin1Char('\n'))
            return false;
        if (c.unicode() > 0xFF)
            return altre_.contains(parola);
    }
    const QByteArray byte = parola.toLatin1();
    return trova(byte.constData(), byte.size(), hashRiga(byte.constData(), byte.size())) >= 0;
}

qsizetype RigheVocabolario::trova(const char* parola, qsizetype lunghezza, quint32 hash) const {
    if (posti_.empty())
        return -1;
    const size_t maschera = posti_.size() - 1;
    for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
        const Posto& posto = posti_[i];
        if (posto.posizione == 0)
            return -1;
        if (posto.hash != hash)
            continue;
        const qsizetype dove = qsizetype(posto.posizione) - 1;
        if (dove + lunghezza < testo_.size() && testo_.at(dove + lunghezza) == '\n' &&
            std::memcmp(testo_.constData() + dove, parola, size_t(lunghezza)) == 0)
            return dove;
    }
}

void RigheVocabolario::inserisci(quint32 posizione, quint32 hash) {
    // At most four slots in five taken.
    if ((occupati_ + 1) * 5 > posti_.size() * 4)
        ingrandisci(std::max<size_t>(16, posti_.size() * 2));
    const size_t maschera = posti_.size() - 1;
    size_t i = hash & maschera;
    while (posti_[i].posizione != 0)
        i = (i + 1) & maschera;
    posti_[i] = {posizione + 1, hash};
    ++occupati_;
}

void RigheVocabolario::ingrandisci(size_t capienza) {
    std::vector<Posto> vecchi(capienza);
    vecchi.swap(posti_);
    const size_t maschera = posti_.size() - 1;
    for (const Posto& posto : vecchi) {
        if (posto.posizione == 0)
            continue;
        size_t i = posto.hash & maschera;
        while (posti_[i].posizione != 0)
            i = (i + 1) & maschera;
        posti_[i] = posto;
    }
}

void CercaRiga::fineRiga() {
    // A CR before the line end is not part of the line.
    const qsizetype l = parola_.size();
    const qsizetype riga = ultimo_ == '\r' ? lunghezza_ - 1 : lunghezza_;
    if (l > 0 && uguale_ && riga == l)
        trovata_ = true;
    lunghezza_ = 0;
    uguale_ = true;
    ultimo_ = 0;
}

bool CercaRiga::prendi(QByteArrayView pezzo) {
    const auto& tabella = maiuscole();
    const qsizetype l = parola_.size();
    const char* p = pezzo.data();
    const char* const fine = p + pezzo.size();
    while (p < fine && !trovata_) {
        if (lunghezza_ > l + 1) {
            // Too long to match: on to the next line end.
            const auto* a = static_cast<const char*>(std::memchr(p, '\n', size_t(fine - p)));
            if (!a)
                return true;
            p = a;
        }
        const char c = *p++;
        if (c == '\n') {
            fineRiga();
            continue;
        }
        if (lunghezza_ < l)
            uguale_ = uguale_ && tabella[uchar(c)] == parola_.at(lunghezza_).unicode();
        ++lunghezza_;
        ultimo_ = c;
    }
    return !trovata_;
}

bool CercaRiga::trovata() {
    if (!trovata_ && lunghezza_ > 0)
        fineRiga();
    return trovata_;
}

} // namespace shared
