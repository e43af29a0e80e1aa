/*
 * Draws the progress bar of a long command on standard error: start sets the total, update redraws
 * the line only when the whole percent changes, and finish ends the line.
 */
#include "CliProgress.h"

#include "names/ValueFormat.h"

#include <cstdio>
#include <unistd.h>

namespace kelvaro::cli {

ProgressBar::ProgressBar(bool wanted)
    : m_enabled(wanted && isatty(fileno(stderr)))
{
}

void ProgressBar::start(int total)
{
    m_total = total;
    m_lastPercent = -1;
}

void ProgressBar::update(int done)
{
    if (!m_enabled || m_total <= 0)
        return;
    const int percent = Percent(m_total, done);
    // Skipping an unchanged percent keeps redraws down to one per percent step however many files
    // there are.
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    constexpr int width = 40;
    // E.g. 25% fills 25 * 40 / 100 = 10 cells: %.*s prints ten '#', %*s pads the other 30 with
    // spaces, and the leading \r makes each draw overwrite the last.
    const int filled = percent * width / 100;
    std::fprintf(stderr, "\r[%.*s%*s] %3d%% %d/%d", filled, "########################################",
                 width - filled, "", percent, done, m_total);
    std::fflush(stderr);
}

void ProgressBar::finish()
{
    // The newline comes only after something was drawn, so a disabled or never-updated bar writes
    // nothing.
    if (m_enabled && m_lastPercent >= 0)
        std::fputs("\n", stderr);
    m_lastPercent = -1;
}

} // namespace kelvaro::cli
