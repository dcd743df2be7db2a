#include "platform/system/help_topic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_directory.h"

namespace {

class HelpTopicTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(scratch_ / name, std::ios::binary) << text;
  }
  ScratchDirectory scratch_;
};

TEST_F(HelpTopicTest, AHelpFileWeCannotReadNamesTheTopicAndTheFile) {
  Write("ruv.hlp", "binary help");
  const std::string file = scratch_ / "ruv.hlp";
  struct Case {
    std::optional<int> context;
    std::string first_line;
  };
  const Case cases[] = {
      {3060, "Help topic 3060 of " + file},
      {0, "Help topic 0 of " + file},
      {std::nullopt, "Help contents of " + file},
  };
  for (const Case& k : cases) {
    const std::optional<HelpTopic> topic = FindHelpTopic(file, k.context);
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->title, "ruv.hlp");
    EXPECT_EQ(topic->text.substr(0, topic->text.find('\n')), k.first_line);
  }
}

TEST_F(HelpTopicTest, ATextOfTheSameBaseNameBesideTheHelpFileIsShown) {
  struct Case {
    std::string beside, content, shown;
  };
  const Case cases[] = {
      {"ruv.txt", "Lens data\r\nSurfaces\r\n", "Lens data\nSurfaces\n"},
      {"ruv.htm", "<html><h1>Lens &amp; glass</h1><p>n &lt; 2</p></html>", "Lens & glassn < 2"},
      {"RUV.HTML", "<p>Spot diagram</p>", "Spot diagram"},
  };
  for (const Case& k : cases) {
    const std::string directory = scratch_ / k.beside.substr(k.beside.find('.') + 1);
    std::filesystem::create_directory(directory);
    std::ofstream(directory + "/" + k.beside, std::ios::binary) << k.content;
    // The program joins the help file's name to its directory with '\'.
    const std::optional<HelpTopic> topic = FindHelpTopic(directory + "\\ruv.hlp", 89);
    ASSERT_TRUE(topic) << k.beside;
    EXPECT_EQ(topic->title, "ruv.hlp");
    EXPECT_EQ(topic->text, k.shown) << k.beside;
  }
}

TEST_F(HelpTopicTest, NoHelpFileAndNoTextBesideItIsNoTopic) {
  Write("ruv.doc", "not a help text");
  EXPECT_FALSE(FindHelpTopic(scratch_ / "ruv.hlp", 2000));
  EXPECT_FALSE(FindHelpTopic(scratch_ / "examples.hlp", std::nullopt));
}

}  // namespace
