// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class QMessageLogContext;
class QString;

namespace matrices {

// The toolkit loads its platform plugin and opens the display while the
// application object is created. When it cannot, it prints several English
// lines and aborts; a display that takes the connection and never answers
// would keep it waiting for good. While an object of this class lives, a
// failure ends the program instead with exit status 1 and, on standard
// error:
// - for a display that cannot be opened (none named, nothing serves it, or
//   no answer within kPatienceSeconds), one French line naming the display
//   tried; the toolkit's own lines about it are left out;
// - for a platform plugin that cannot be found or started, a French line
//   naming the platform, then the toolkit's own lines, which tell why.
// Its end, once the application object exists, gives messages back their
// usual handling.
class DisplayOpening {
public:
    static constexpr int kPatienceSeconds = 10;

    // The display the toolkit will open: the value of its -display option,
    // or else the DISPLAY variable; the platform asked for: the value of its
    // -platform option, or else the QT_QPA_PLATFORM variable.
    DisplayOpening(int argc, char* argv[]);
    ~DisplayOpening();

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    [[noreturn]] void endForWantOfPlatform(const std::string& lastLine) const;
    void waitForAnswer();

    std::string displayFailureLine_;
    std::string platformAskedFor_;
    // What the platform plugins said while the application object was
    // made, held back until it is known whether they failed.
    std::string platformLines_;
    std::string platformTried_;
    bool displayRefused_ = false;

    std::mutex mutex_;
    std::condition_variable ended_;
    bool opened_ = false;
    std::thread watch_;
};

}  // namespace matrices
