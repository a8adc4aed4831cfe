// The remote text probe against an HTTP server on the loopback address that the
// test starts itself: a text split at commas into the log, a server that never
// answers, a port that refuses, an answer over the size limit, addresses that
// are not fetched, and a probe that goes away while its fetch is running.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TestGame.h"
#include "platform/scene/Ui.h"
#include "play/ReadText.h"
#include "play/TextFetch.h"
#include "play/ToyBehaviours.h"

namespace ff {
namespace {

using nlohmann::json;

// An HTTP server on 127.0.0.1 that answers every request with one body, or
// holds every connection open without a word.
class LoopbackServer {
  public:
    // AnswerWithoutLength leaves out the Content-Length header, so the client learns where the
    // body ends only when the connection closes.
    enum class Mode { Answer, AnswerWithoutLength, Silent };

    // The parameters have the members' names and hide them inside the constructor, where `body` is
    // the string already moved from. Serve, running on the worker thread, uses the members.
    explicit LoopbackServer(Mode mode, std::string body = "") : mode(mode), body(std::move(body)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so servers in tests running side by side
        // don't collide. getsockname then tells which one it was.
        address.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        listen(listener, 8);
        // The thread starts last, once the socket listens and the members it uses are set. A
        // client that connects before the first accept waits in the listen queue.
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The thread must have ended before the listener is closed, since Serve polls and accepts
        // on it. An idle server sees `stop` within about 20 ms; one waiting for a request to
        // arrive can take up to two seconds more.
        stop = true;
        worker.join();
        close(listener);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/words"; }

    // A port on the loopback address that nothing listens on.
    static int ClosedPort() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        // The port was bound but never listened on, and closing the socket gives it back, so a
        // connection to it is refused.
        close(s);
        return ntohs(address.sin_port);
    }

  private:
    bool Readable(int fd, int milliseconds) {
        pollfd p{fd, POLLIN, 0};
        // A hang-up or an error also counts as readable, and the accept or read that follows finds
        // out which it was. A timeout and a failed poll both give false.
        return poll(&p, 1, milliseconds) > 0;
    }
    void Serve() {
        std::vector<int> held;
        while (!stop) {
            // The short wait keeps accept from blocking for good, so the loop comes back to check
            // `stop`.
            if (!Readable(listener, 20)) continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            if (mode == Mode::Silent) {
                // The connection is kept open on purpose: closing it would end the client's wait
                // at once, and its timeout would never be reached.
                held.push_back(client);
                continue;
            }
            std::string request;
            char buffer[1024];
            // The request is read up to the blank line that ends its headers. If the client falls
            // quiet for two seconds or closes, the loop ends and the answer is sent all the same.
            while (request.find("\r\n\r\n") == std::string::npos && Readable(client, 2000)) {
                const ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
            if (mode == Mode::Answer)
                answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            answer += "\r\n" + body;
            // send may take only part of a long answer, so the loop goes on from what was sent.
            // MSG_NOSIGNAL turns a client that has hung up, as one may over a too long answer,
            // into an error instead of a signal that would end the test program.
            for (std::size_t sent = 0; sent < answer.size();) {
                const ssize_t n =
                    send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            close(client);
        }
        // Reached only after `stop` is set, so silent connections stay open for the server's whole
        // life.
        for (int client : held) close(client);
    }

    Mode mode;
    std::string body;
    int listener = -1;
    int port = 0;
    // Atomic because the test's thread sets it while the worker reads it.
    std::atomic<bool> stop{false};
    std::thread worker;
};

class ReadTextTest : public ::testing::Test {
  protected:
    // The scene files name the behaviour as "ReadText", so its type has to be registered before
    // the first Load.
    void SetUp() override { RegisterToyBehaviours(test.registry); }

    // Each load is a scene of its own name: scene files are read once a run.
    ReadText& Load(json fields) {
        const std::string scene = "probe" + std::to_string(++loads);
        test.WriteScene(
            scene, json::array({{{"name", "Probe"},
                                 {"behaviours",
                                  json::array({{{"type", "ReadText"}, {"fields", fields}}})}}}));
        // An ASSERT can't be used in a function that returns a value, so a failed load is recorded
        // here and the lines after it still run.
        EXPECT_TRUE(test.Get().LoadSceneNow(scene));
        // The probe belongs to the scene just loaded, so the reference should not be used after
        // another scene is loaded.
        return *test.Get().Find("Probe")->Get<ReadText>();
    }
    // Frames go on, as the game's would, until the fetch is over (the network
    // answers in real time, so the loop gives it a little of that between frames).
    bool RunUntilDone(ReadText& probe) {
        // The limit is in real time, not game time, so a fetch that never finishes makes this
        // return false after about 20 seconds instead of hanging the test.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!probe.Done() && std::chrono::steady_clock::now() < limit) {
            test.Run(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return probe.Done();
    }
    std::vector<std::string> LinesAfterStart() { return test.Get().GetLog().Lines(); }
    // Finds the first log line that starts with the failure text for this address, as rfind from
    // position 0 matches only at the start. The reason follows the colon, and an empty result
    // means no such line.
    std::string FailureFor(const std::string& address) {
        for (const auto& line : LinesAfterStart())
            if (line.rfind("ReadText: could not fetch " + address + ": ", 0) == 0) return line;
        return "";
    }

    test::TestGameRuntime test;
    int loads = 0;
};

TEST_F(ReadTextTest, TheFetchedTextIsLoggedPieceByPieceAtItsCommas) {
    LoopbackServer server(LoopbackServer::Mode::Answer, "apple,banana,,cherry pie");
    ReadText& probe = Load({{"address", server.Address()}});
    ASSERT_TRUE(RunUntilDone(probe));
    const auto lines = LinesAfterStart();
    const std::vector<std::string> pieces = {"apple", "banana", "", "cherry pie"};
    // Without this the step four back from the end below could go before the first line.
    ASSERT_GE(lines.size(), pieces.size());
    // Only the last four lines are compared, so others may stand before them. The two commas in a
    // row must give an empty line of their own.
    EXPECT_TRUE(std::equal(pieces.begin(), pieces.end(), lines.end() - 4));
    // Its label: 200 x 200, and nothing fills it.
    auto probeObject = test.Get().Find("Probe");
    ASSERT_TRUE(probeObject->Get<TextLabel>());
    EXPECT_EQ(probeObject->Get<TextLabel>()->Text(), "");
    EXPECT_EQ(probeObject->Get<UiElement>()->size, glm::vec2(200.0f, 200.0f));
}

TEST_F(ReadTextTest, EachFailureIsOneLogLine) {
    struct Case {
        const char* what;
        LoopbackServer::Mode mode;
        std::string body;
        json extra;
        const char* says;
    };
    // That is 102400 bytes against a limit of 1024, far over it whether or not the length is
    // announced beforehand.
    const std::string longText(100 * 1024, 'x');
    const std::vector<Case> cases = {
        {"a server that never answers",
         LoopbackServer::Mode::Silent,
         "",
         {{"timeoutSeconds", 0.3}},
         "Timeout"},
        {"an answer over the limit",
         LoopbackServer::Mode::Answer,
         longText,
         {{"maxBytes", 1024}},
         "the answer is longer than 1024 bytes"},
        {"an answer over the limit, of no stated length",
         LoopbackServer::Mode::AnswerWithoutLength,
         longText,
         {{"maxBytes", 1024}},
         "the answer is longer than 1024 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.mode, c.body);
        json fields = c.extra;
        fields["address"] = server.Address();
        // The log keeps the lines of earlier cases, so the new ones are counted from here: exactly
        // one more is expected after the fetch.
        const std::size_t before = LinesAfterStart().size();
        ReadText& probe = Load(fields);
        ASSERT_TRUE(RunUntilDone(probe));
        const std::string failure = FailureFor(server.Address());
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
        EXPECT_EQ(LinesAfterStart().size(), before + 1);
    }
}

TEST_F(ReadTextTest, ARefusedAddressIsOneLogLine) {
    const std::string address =
        "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/";
    ReadText& probe = Load({{"address", address}});
    ASSERT_TRUE(RunUntilDone(probe));
    EXPECT_NE(FailureFor(address), "");
    // The whole log is one line, so a refused connection is neither reported twice nor followed by
    // pieces of text.
    EXPECT_EQ(LinesAfterStart().size(), 1u);
}

TEST_F(ReadTextTest, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const char* address :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://x", "", "127.0.0.1:80"}) {
        SCOPED_TRACE(address);
        ReadText& probe = Load({{"address", address}});
        // One frame is enough, with no wait for the network: an address of another kind must be
        // turned down at once.
        test.Run(1.0 / 60.0);
        EXPECT_TRUE(probe.Done());
        EXPECT_EQ(FailureFor(address), std::string("ReadText: could not fetch ") + address +
                                           ": only http and https addresses are fetched");
    }
    // The scheme counts in capitals too.
    EXPECT_TRUE(IsWebAddress("HTTPS://example.org/"));
    EXPECT_TRUE(IsWebAddress("http://127.0.0.1/"));
}

TEST_F(ReadTextTest, AProbeThatGoesAwayDuringItsFetchLogsNothing) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    // The 30 second timeout is far longer than the frames run below, so the probe is still waiting
    // for the silent server when its scene is replaced.
    Load({{"address", server.Address()}, {"timeoutSeconds", 30.0}});
    test.Run(0.2);
    test.WriteScene("empty", json::array({{{"name", "Nothing"}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow("empty"));
    // These frames give a late line from the old fetch the chance to appear before the log is
    // checked.
    test.Run(0.2);
    EXPECT_TRUE(LinesAfterStart().empty());
}

TEST(ReadTextPieces, ATextSplitsAtEveryComma) {
    // A text with n commas gives n + 1 pieces, empty ones included: "a,,b," has three commas and
    // gives four, the last of them empty.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {""}},
        {"one", {"one"}},
        {"a,b", {"a", "b"}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(SplitAtCommas(text), pieces) << text;
}

}  // namespace
}  // namespace ff
