// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace matrices {

// The toolkit opens the display while the application object is created.
// When it cannot (no display named, or nothing serves it) it prints several
// English lines and aborts; a display that takes the connection and never
// answers would keep it waiting for good. While an object of this class
// lives, either ends instead with one French line naming the display tried,
// on standard error, and exit status 1; the toolkit's own lines about it are
// left out. Its end, once the application object exists, gives messages
// back their usual handling.
class DisplayOpening {
public:
    static constexpr int kPatienceSeconds = 10;

    // The display the toolkit will open: the value of its -display option,
    // or else the DISPLAY variable.
    DisplayOpening(int argc, char* argv[]);
    ~DisplayOpening();

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    void waitForAnswer();

    std::string failureLine_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool opened_ = false;
    std::thread watch_;
};

}  // namespace matrices
