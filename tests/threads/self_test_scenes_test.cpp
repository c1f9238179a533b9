// Developer scenes that exercise the thread pool and the local files from inside a running client.
#include "base/strings.h"
#include "engine/widgets/image.h"
#include "foundation/files/local_file_manager.h"
#include "kit/kit.h"
#include "tests/threads/threaded_client.h"

namespace Orvane::Halvery {
namespace {

// Counts until the goal is reached or the task is aborted.
ThreadTask::threadFunctionDelegate CountUp(std::atomic<int>& value, int goal) {
    // The counter is held by reference and must outlive the task. An abort is noticed between two
    // steps, by the task having lost its slot, so the count stops wherever it was.
    return [&value, goal](ThreadTask& task) {
        while (value < goal && task.ThreadIndex() != ThreadTask::NoSlot) ++value;
    };
}

// Base of the scenes: `passes` counts the checks a scene has finished, and SelfTestScenes::Open
// steps the client until it reaches the expected number.
struct SelfTestScene : Component {
    int passes = 0;
};

// Counts to 99 in one task and passes when the end callback has run. The constructor decides
// whether the component keeps the task's handle; the task must end either way.
class ThreadIntegrationTest : public SelfTestScene {
public:
    explicit ThreadIntegrationTest(bool keepsTask = true) : _keepsTask(keepsTask) {}
    std::atomic<int> ThreadTestValue = 0;

private:
    void OnStart() override { StartRoutine(Run()); }
    Routine Run() {
        const auto end = [this] {
            _threadTask = {};
            _isEnd = true;
        };
        // The handle is always taken but stored only if asked; otherwise it is dropped at the end
        // of this statement, while the task may still be running.
        if (const auto task = ThreadManager::EntryThread(this, CountUp(ThreadTestValue, 99), {this, end}); _keepsTask)
            _threadTask = task;
        co_await Until([this] { return _isEnd; });
        ++passes;
    }

    bool _keepsTask;
    Shared<ThreadTask> _threadTask;
    bool _isEnd = false;
};

struct ThreadIntegrationDynamicTest : ThreadIntegrationTest {
    ThreadIntegrationDynamicTest() : ThreadIntegrationTest(false) {}
};

// A panel for watching four tasks, and for measuring from how many threads on the pool stops scaling.
class ThreadTestManager : public SelfTestScene {
public:
    // Each is a multiple of the first, so the integer division in ShowResult is exact: 1, 4, 7, 10
    // and 13.
    static constexpr std::array Counts{2, 8, 14, 20, 26};
    using Times = std::array<float, Counts.size()>;

    // Tasks and end callbacks hold a lane or its counter by reference, so lanes must stay in place
    // for as long as the panel has tasks.
    struct Lane {
        Ref<Text> text;
        std::atomic<int> value = 0;
        Shared<ThreadTask> task;
    };
    std::array<Lane, 4> lanes;
    std::array<Ref<Text>, Counts.size()> textTimeTests;
    Ref<Text> TextTimeResult, TextTimeResultHalf;
    Ref<Node> touchBlock;

    void StartThread(int index) {
        Lane& lane = lanes.at(index);
        const auto end = [&lane, index] {
            // Without its task the lane is passed over by OnUpdate, which would otherwise write
            // the bare count over this text.
            lane.task = {};
            lane.text->SetText(fmt::format("{}\nThread{} END", lane.value.load(), index));
        };
        // An even lane ends after one more count; an odd one in effect runs until it is aborted.
        const int goal = index % 2 == 0 ? lane.value + 1 : 999'999'999;
        lane.task = ThreadManager::EntryThread(this, CountUp(lane.value, goal), {this, end});
    }
    void StartThreadAll() {
        for (int index = 0; index < std::ssize(lanes); ++index) StartThread(index);
    }
    void ResetThreadAll() {
        // Aborted before the reset, since a task still counting would raise the value again.
        ThreadManager::AbortThreadAll();
        for (Lane& lane : lanes) {
            lane.value = 0;
            lane.text->SetText("0");
        }
    }
    RoutineHandle StartThreadTest(int column, int num) { return StartRoutine(Measure(column, num)); }
    RoutineHandle StartThreadTimerTest() { return StartRoutine(TimerTest()); }

    // Compares each average with the time to expect if it grew in proportion to the number of
    // tasks. Averages of 1, 2, 7, 11 and 20 give rates of 1, 0.5, 1, 1.1 and about 1.54; below 1
    // the larger batch is the more efficient, and the label shows the inverse, 2 for 0.5.
    void ShowResult(const Times& averages) {
        constexpr float HalfThreshold = 0.6f;
        Times rates;
        for (size_t k = 0; k < rates.size(); ++k) {
            rates[k] = averages[k] / (averages[0] * static_cast<float>(Counts[k] / Counts[0]));
            textTimeTests[k]->SetText(k == 0 ? fmt::format("{}", averages[0]) : fmt::format("{}倍", 1 / rates[k]));
        }
        // Walks down from the largest count to the first rate not above the threshold. With the
        // rates above, 1 stops at 14 tasks and 0.6 at 8; if none qualifies, the smallest count is
        // given.
        const auto verdict = [&](float threshold) {
            size_t k = rates.size() - 1;
            while (k > 0 && rates[k] > threshold) --k;
            return fmt::format("下がるのは{}個以降\n（2個基準の10回平均から算出）", Counts[k]);
        };
        TextTimeResult->SetText("効率が" + verdict(1));
        TextTimeResultHalf->SetText(fmt::format("効率が{:.2f}倍速から{}", 1 / HalfThreshold, verdict(HalfThreshold)));
    }

private:
    void OnCreate() override {
        const auto label = [this] { return kit::Label(GetNode(), "Text", kit::Body); };
        for (Lane& lane : lanes) lane.text = label();
        for (Ref<Text>& text : textTimeTests) text = label();
        TextTimeResult = label();
        TextTimeResultHalf = label();
        touchBlock = GetNode().AddChild("TouchBlock").Fill().Hidden().With<HitArea>();
    }
    void OnUpdate() override {
        for (const Lane& lane : lanes)
            if (lane.task && lane.task->IsThreadStart()) lane.text->SetText(std::to_string(lane.value));
    }
    // The odd lanes would otherwise go on counting in a panel that is gone.
    void OnDestroy() override { ThreadManager::AbortThreadAll(); }

    // Times a batch of `num` tasks and leaves the seconds in the column's label, from where
    // TimerTest reads them. The touch block is active meanwhile.
    Routine Measure(int column, int num) {
        const auto start = std::chrono::steady_clock::now();
        touchBlock->SetActive(true);
        textTimeTests.at(column)->SetText("計測中");
        for (int i = 0; i < num; ++i) {
            ThreadManager::EntryThread(this, [](ThreadTask& task) {
                // A counter of its own, so that the tasks do not contend for one; the count runs
                // inside this call, so the local outlives it.
                std::atomic<int> value = 0;
                CountUp(value, 100)(task);
            });
        }
        // Waits for the whole pool, so tasks started elsewhere, such as an odd lane's, hold up the
        // measurement as well.
        co_await Until([] { return ThreadManager::TaskNum() + ThreadManager::TaskWaitNum() == 0; });
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
        textTimeTests.at(column)->SetText(fmt::format("{}", elapsed.count()));
        touchBlock->SetActive(false);
    }
    Routine TimerTest() {
        constexpr int Passes = 10;
        Times averages{};
        for (int pass = 0; pass < Passes; ++pass) {
            for (int column = 0; column < std::ssize(Counts); ++column) {
                co_await Measure(column, Counts[column]);
                averages[column] += ParseFloat(textTimeTests[column]->GetText()) / Passes;
            }
        }
        ShowResult(averages);
        ThreadManager::AbortThreadAll();
    }
};

// Reads prepared files, or writes its own and reads them back, with the synchronous or the
// asynchronous calls. Each check ends in Pass, so the number of passes depends on the mode: 2 for
// writing, 4 for synchronous reading, and 5 for asynchronous reading, which adds the table read by
// lines.
class LocalFileIntegrationTest : public SelfTestScene {
public:
    enum class TestMode { READ, WRITE };

    static constexpr auto Picture = "TestData/Image/201.png", Bytes = "TestData/Data/test_data",
                          Text = "TestData/Text/text_data.txt", Table = "TestData/Text/text_data.csv";
    // A list of bytes rather than a literal, which would end at the leading zero.
    static inline const std::string testByteData{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static inline const std::vector<std::string> testTextData{"1.インテグレーションテスト", "2.改行", "3.終了"};
    static inline const std::vector<std::vector<std::string>> testTextData2{
        {"int", "float", "string", "datetime", "comma", "double_quotes"},
        {"1", "1.1", "aaa", "2016/04/25 00:00:00", "1,2,3", "\"かにかに\""},
        {"2", "1.2", "にほんご", "2016/04/26 00:00:00", "|1,2,3|", "ひとつだけ\"があるパターン"},
        {"3", "1.3", "日本語", "2016/04/27 23:59:59", "|1,2,3||4,5,6|", "\"にほんご\"と\"英語\""}};

    LocalFileIntegrationTest(TestMode mode, bool isAsync) : _mode(mode), _isAsync(isAsync) {}

private:
    // Empty fields are dropped, so doubled separators count as one.
    static std::vector<std::string> Fields(const std::string& text, char separator) {
        auto fields = Split(text, separator);
        std::erase(fields, "");
        return fields;
    }

    void OnStart() override {
        if (_mode == TestMode::WRITE) {
            for (const char* source : {"byte", "string"})
                Write(fmt::format("write_{}test_data_from_{}.txt", _isAsync ? "async_" : "", source));
        } else if (_isAsync) {
            ReadAsync();
        } else {
            CheckSprite(_files->readFileSprite(Picture));
            CheckBytes(_files->readFileByteArray(Bytes));
            CheckText(_files->readFileString(Text));
            CheckTexture(_files->readFileTexture2D(Picture));
        }
    }

    void ReadAsync() {
        _files->readAsyncFileSprite(Picture, this, Checked(&LocalFileIntegrationTest::CheckSprite));
        _files->readAsyncFileByteArray(Bytes, this, Checked(&LocalFileIntegrationTest::CheckBytes));
        _files->readAsyncFileString(Text, this, Checked(&LocalFileIntegrationTest::CheckText));
        _files->readAsyncFileTexture2D(Picture, this, Checked(&LocalFileIntegrationTest::CheckTexture));
        // `_index` is the row expected next. A surplus line makes `at` throw, and the end callback
        // catches missing ones by comparing the index with the number of rows.
        _files->readAsyncFileStringLine(
            Table, this, [this](const std::string& line) { EXPECT_EQ(Fields(line, '\t'), testTextData2.at(_index++)); },
            {this, [this] { Pass(_index == testTextData2.size()); }});
    }
    // Turns a check into an end callback: `T` is deduced from the check's parameter and names the
    // type in which the task's result is fetched.
    template <class T>
    LocalFileManager::EndCallBack Checked(void (LocalFileIntegrationTest::*check)(const T&)) {
        return {this, [this, check](ThreadTask& task) { (this->*check)(task.Result<T>()); }};
    }

    void CheckSprite(const Shared<Sprite>& sprite) {
        GetNode()
            .AddChild(_isAsync ? "SpriteRendererAsyncTest" : "SpriteRendererTest")
            .With<Image>()
            ->SetSprite(sprite);
        Pass(sprite->size == Vec2(2));
    }
    void CheckTexture(const Shared<Texture>& texture) {
        GetNode().AddChild(_isAsync ? "CubeAsync" : "Cube").With<Image>()->SetSprite(Sprite::Of(texture));
        Pass(texture->name == "201.png");
    }
    void CheckBytes(const std::string& bytes) { Pass(bytes == testByteData); }
    void CheckText(const std::string& text) { Pass(Fields(text, ',') == testTextData); }

    void Write(const std::string& name) {
        static constexpr auto Folder = "TestData/Text/", Content = "あいうえお\n123かきくabc\nkdlvhna;lkh:";
        // Removes what an earlier run left, so that a write that did nothing cannot pass on the
        // old content.
        if (_files->isFile(Folder, name)) _files->deleteFile(Folder, name);
        const auto check = [this, name] { Pass(_files->readFileString(Folder + name) == Content); };
        if (_isAsync) {
            _files->writeAsyncFileData(Folder, name, Content, this, {this, check}, true);
        } else {
            _files->writeFileData(Folder, name, Content, true);
            check();
        }
    }

    // Counts a failed check too, so that Open's wait can still end.
    void Pass(bool isRight) {
        EXPECT_TRUE(isRight) << "check " << passes;
        ++passes;
    }

    TestMode _mode;
    bool _isAsync;
    Shared<LocalFileManager> _files = LocalFileManager::CreateInstance();
    size_t _index = 0;
};

struct SelfTestScenes : ThreadedClient {
    template <class Scene, class... Args>
    Scene& Open(int passes, Args... args) {
        const auto load = Scenes::Load("SelfTest", [=](Node& root) { root.Add<Scene>(args...); }, SceneMode::Single);
        StepUntil([&] { return load->IsDone() && load->Root()->template Get<Scene>().passes == passes; });
        return load->Root()->template Get<Scene>();
    }
};

TEST_F(SelfTestScenes, ASingleTaskEndsWhetherOrNotItIsKept) {
    EXPECT_EQ(Open<ThreadIntegrationTest>(1).ThreadTestValue, 99);
    EXPECT_EQ(Open<ThreadIntegrationDynamicTest>(1).ThreadTestValue, 99);
}

TEST_F(SelfTestScenes, ThePanelRunsAbortsAndMeasuresTasks) {
    ThreadTestManager& panel = Open<ThreadTestManager>(0);
    panel.StartThreadAll();
    const RoutineHandle measurement = panel.StartThreadTest(0, 26);
    // The two odd lanes are what remains once the even lanes and the 26 short tasks have finished,
    // and they keep the measurement waiting.
    StepUntil([] { return ThreadManager::TaskNum() == 2; });
    EXPECT_EQ(panel.lanes[2].text->GetText(), "1\nThread2 END");
    EXPECT_TRUE(measurement && panel.touchBlock->IsActiveSelf());
    panel.ResetThreadAll();

    const RoutineHandle timerTest = panel.StartThreadTimerTest();
    StepUntil([&] { return !timerTest; });
    EXPECT_THAT(panel.TextTimeResult->GetText(), testing::StartsWith("効率が下がるのは"));

    panel.ShowResult({1, 2, 7, 11, 20});
    EXPECT_EQ(panel.TextTimeResult->GetText(), "効率が下がるのは14個以降\n（2個基準の10回平均から算出）");
    EXPECT_EQ(panel.TextTimeResultHalf->GetText(),
              "効率が1.67倍速から下がるのは8個以降\n（2個基準の10回平均から算出）");
}

TEST_F(SelfTestScenes, LocalFilesAreReadAndWrittenBothWays) {
    using Scene = LocalFileIntegrationTest;
    const std::filesystem::path root = LocalFileManager::CreateInstance()->Path();
    std::string table;
    for (const auto& row : Scene::testTextData2) table += fmt::format("{}\r\n", fmt::join(row, "\t"));
    WriteFile(root / Scene::Table, table);
    WriteFile(root / Scene::Text, fmt::format("{}", fmt::join(Scene::testTextData, ",,")));
    WriteFile(root / Scene::Bytes, Scene::testByteData);
    WriteFile(root / Scene::Picture, EncodePng({2, 2, std::vector<uint8_t>(16)}));

    Open<Scene>(4, Scene::TestMode::READ, false);
    Open<Scene>(5, Scene::TestMode::READ, true);
    // Each way runs twice, so that the second run finds the files of the first.
    for (const bool isAsync : {false, false, true, true}) Open<Scene>(2, Scene::TestMode::WRITE, isAsync);
}

}  // namespace
}  // namespace Orvane::Halvery
