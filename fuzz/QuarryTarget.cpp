/*
 * Sends requests made from the input to a server that runs in a thread of its own and serves all
 * inputs. Run opens a file in a new folder, sends one request a line, and requires that the file
 * can be opened again afterwards. Ask makes each request from SoundRequest and waits for the
 * reply.
 */
#include "codes/Codes.h"
#include "fuzz/Damage.h"
#include "fuzz/Targets.h"
#include "servers/quarry/QuarryApp.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <filesystem>

namespace {

/// Each line is a request: its four letters, and then how it differs from a sound one.
class QuarryTarget : public FuzzTarget {
public:
    ~QuarryTarget() override {
        // The thread ends only when the server quits, and it has to be joined before its
        // destructor runs.
        m_server.PostMessage(B_QUIT_REQUESTED);
        m_thread.join();
    }

    void Run(const std::string& input) override {
        std::filesystem::create_directory(m_folder);
        Require(Ask(DB_OPEN, "") == B_OK, "a new file opens");
        for (std::string_view lines = input; !lines.empty();) {
            std::string_view line = TakePiece(lines, "\n");
            uint32 what = 0;
            // Packs the letters from the left, so "ABCD" gives 0x41424344. Of more than four
            // letters the last four remain. The cast keeps a letter above 127 from setting the
            // higher bits.
            for (const char letter : TakePiece(line, ";"))
                what = what << 8 | static_cast<uint8>(letter);
            // Quitting would leave later inputs without a server.
            if (what != B_QUIT_REQUESTED)
                Ask(what, line);
        }
        // The status is not checked, since the input may have closed the file already.
        Ask(DB_CLOSE, "");
        Require(Ask(DB_OPEN, "") == B_OK, "the file still opens");
        Ask(DB_CLOSE, "");
        Ask(DB_UNSUBSCRIBE, "");
        std::filesystem::remove_all(m_folder);
    }

private:
    static BMessage SoundRequest() {
        BMessage record;
        record.AddString("text", "Ann");
        BMessage request;
        request.AddInt64("k", KIND_CONTACT);
        request.AddInt32("u", 1);
        request.AddMessage("d", &record);
        request.AddInt32("occ", 0);
        request.AddInt32("count", 2);
        request.AddString("path", "Work");
        request.AddBool("backup", false);
        request.AddBool("whole", false);
        request.AddBool("later", false);
        return request;
    }

    status_t Ask(uint32 what, std::string_view changes) {
        BMessage request = Damaged(SoundRequest(), changes);
        // Set after the damage, which leaves the code of the request to the caller.
        request.what = what;
        // No input may reach a file outside the folder.
        if (const char* leaf = request.FindString("path")) {
            std::string name = leaf;
            // "../a" becomes ".._a", a plain name within the folder.
            std::ranges::replace(name, '/', '_');
            request.ReplaceString("path", (m_folder + name).c_str());
        }
        BMessage reply;
        const status_t status = BMessenger(&m_server).SendMessage(&request, &reply);
        return status == B_OK ? reply.FindInt32("status") : status;
    }

    const std::string m_folder = HomePath("files/");
    QuarryApp m_server;
    // Declared last, because the thread uses m_server as soon as it starts.
    std::thread m_thread{[this] { m_server.Run(); }};
};

} // namespace

std::unique_ptr<FuzzTarget> MakeQuarryTarget() {
    return std::make_unique<QuarryTarget>();
}
