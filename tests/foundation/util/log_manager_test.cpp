#include "foundation/util/log_manager.hpp"

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/core/errors.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LogManager, EachRunAppendsBareMessagesToItsOwnFolderUntilItQuits) {
  TestFolders folders;
  const ConsoleLines traces(LogLevel::Trace);
  for (const int run : {1, 2}) {
    TestEngine engine(folders.Complete());
    const Logger logger = LogManager::Logger();
    logger.LogTrace("{0} run {1}", "[Tag]", run);
    logger.LogError(Exception("why"), "{not a pattern}");
    engine.Shutdown();
    LogManager::GetLogger("Late").LogInformation("too late");
  }
  {
    TestEngine elsewhere;
    LogManager::Logger().LogInformation("another folder");
  }
  EXPECT_EQ(folders.ReadSaved("Current.log"), "[Tag] run 1\n{not a pattern}\nwhy\n[Tag] run 2\n{not a pattern}\nwhy\n");
  EXPECT_THAT(traces.lines, ElementsAre("[Tag] run 1", "[Tag] run 2"));
}

TEST(LogManager, NeitherAnUnwritableFileNorABrokenPatternFails) {
  TestFolders folders;
  folders.WriteSaved("Current.log/in the way", "");
  TestEngine engine(folders.Complete());
  LogManager::Logger().LogError("lost {1}", 0);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("lost {1}")));
}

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
  EXPECT_EQ(container.Create<Poet>()->logger.Category(), "Poet");
  EXPECT_EQ(container.Resolve<Clerk>().logger.Category(), "Clerk");
}

}  // namespace
}  // namespace mornetta
