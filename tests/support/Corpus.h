#pragma once

#include <QString>

namespace kelvaro::test {

// The test corpus of real audio albums made by tests/corpus/make-corpus.sh with the real
// encoders, cached in the build tree. The first call in a process makes sure it is built
// (the script returns at once when it is up to date); an empty text means it could not be.
QString CorpusDir();

// CorpusDir() + "/" + relative.
QString CorpusPath(const QString& relative);

} // namespace kelvaro::test
