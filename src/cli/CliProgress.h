#pragma once

namespace kelvaro::cli {

// A one-line progress bar on standard error, drawn only when asked for and when standard
// error is a terminal, so piped output and logs stay clean.
class ProgressBar {
public:
    explicit ProgressBar(bool wanted);

    void start(int total);
    void update(int done);
    void finish();

private:
    bool m_enabled;
    int m_total = 0;
    int m_lastPercent = -1;
};

} // namespace kelvaro::cli
