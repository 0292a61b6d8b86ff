/*
 * Follows log entries to the console and to Current.log through whole engine runs, then checks the
 * names that injected loggers get. A TestFolders outlives the engines started on it, so runs can
 * share one folder. Where a test reads the log, the engine has been shut down first, which ends
 * the writing. ConsoleLines gathers the console's lines of one level for as long as it exists.
 */
#include "foundation/util/log_manager.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/container/container.hpp"
#include "engine/core/errors.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LogManager, EachRunAppendsBareMessagesToItsOwnFolderUntilItQuits) {
  TestFolders folders;
  const ConsoleLines traces(LogLevel::Trace);
  for (const int run : {1, 2}) {
    TestEngine engine(folders.Complete());
    const Logger logger = LogManager::Logger();
    logger.LogTrace("{0} run {1}", "[Tag]", run);
    // With no arguments after it the text is not treated as a pattern, so its braces stay. The
    // exception's own text follows on the next line.
    logger.LogError(Exception("why"), "{not a pattern}");
    engine.Shutdown();
    // After the shutdown an entry no longer reaches the file, and logging it must do no harm.
    LogManager::GetLogger("Late").LogInformation("too late");
  }
  {
    // This engine has folders of its own, so its entry must not turn up in the file shared by the
    // two runs.
    TestEngine elsewhere;
    LogManager::Logger().LogInformation("another folder");
  }
  EXPECT_EQ(folders.ReadSaved("Current.log"), "[Tag] run 1\n{not a pattern}\nwhy\n[Tag] run 2\n{not a pattern}\nwhy\n");
  EXPECT_THAT(traces.lines, ElementsAre("[Tag] run 1", "[Tag] run 2"));
}

TEST(LogManager, NeitherAnUnwritableFileNorABrokenPatternFails) {
  TestFolders folders;
  // Saving a file below Current.log makes a directory of that name, so the log cannot be opened
  // for writing.
  folders.WriteSaved("Current.log/in the way", "");
  TestEngine engine(folders.Complete());
  // The pattern asks for argument 1 and only argument 0 is given, so it is logged unformatted.
  LogManager::Logger().LogError("lost {1}", 0);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("lost {1}")));
}

// What the engine and the platform say of the files goes where the game's own entries go.
TEST(LogManager, TheConsolesWarningsAndErrorsGoToTheFileToo) {
  TestFolders folders;
  {
    TestEngine engine(folders.Complete());
    LogManager::Logger().LogWarning("{0} once", "[Tag]");
    Console::LogWarning("from the console");
    Console::Log("only on the console");
    Console::LogError("an error");
    engine.TakeErrors();
    engine.Shutdown();
  }
  EXPECT_EQ(folders.ReadSaved("Current.log"), "[Tag] once\nfrom the console\nan error\n");
}

// Nothing is written through what stands at the log's name, nor waits for it: the log goes to the console alone.
TEST(LogManager, ALogThatIsALinkOrAFifoIsRefused) {
  for (const bool isFifo : {false, true}) {
    TestFolders folders;
    // The link or FIFO must stand there before the engine starts, so its folder is made by hand.
    std::filesystem::create_directories(folders.Data());
    const auto log = folders.Data() / LogManager::LogsFile;
    folders.WriteSaved("../outside", "kept");
    int end = -1;
    if (isFifo) {
      ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
      // Opening a FIFO for writing can fail or block merely for want of a reader. This end
      // provides one, so the refusal has to come from the log itself; O_NONBLOCK lets the open
      // return without a writer.
      end = open(log.c_str(), O_RDONLY | O_NONBLOCK);
    } else {
      std::filesystem::create_symlink(folders.Scratch("outside"), log);
    }
    const ConsoleLines warnings(LogLevel::Warning);
    {
      TestEngine engine(folders.Complete());
      LogManager::Logger().LogInformation("entry");
      engine.Shutdown();
    }
    EXPECT_THAT(warnings.lines, ElementsAre(AllOf(HasSubstr("console only"), HasSubstr(log.string()))));
    EXPECT_EQ(folders.ReadSaved("../outside"), "kept");
    if (isFifo) {
      char byte = 0;
      // Zero means that there is no writer and -1 that there is no data. A byte read would mean
      // that something was written into the FIFO.
      EXPECT_LE(read(end, &byte, 1), 0);
      close(end);
    }
  }
}

// Poet and Clerk inherit this constructor, so the logger's name has to come from the class being
// made and not from the one that declares the parameter.
struct Writer {
  explicit Writer(const Logger& injected) : logger(injected) {}
  Logger logger;
};
struct Poet : Writer {
  using Writer::Writer;
};
struct Clerk : Writer {
  using Writer::Writer;
};

TEST(LogManager, InjectedLoggersAreNamedAfterTheirClass) {
  Container container;
  ScriptableLoggerInstaller::InstallBindings(container);
  container.Bind<Clerk>();
  // Poet was never bound: a class created directly gets its name just as a resolved one does.
  EXPECT_EQ(container.Create<Poet>()->logger.Category(), "Poet");
  EXPECT_EQ(container.Resolve<Clerk>().logger.Category(), "Clerk");
}

}  // namespace
}  // namespace mornetta
