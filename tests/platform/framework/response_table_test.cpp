#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/command_enabler.h"
#include "platform/framework/response_table.h"

namespace {

constexpr UINT kMsgPing = 0x0401;
constexpr UINT kMsgBaseOnly = 0x0402;
constexpr UINT kCmOpen = 24331;
constexpr UINT kCmSave = 24332;
constexpr UINT kIdList = 103;
constexpr UINT kSelChange = 1;

std::vector<std::string> calls;

class TBase : public TEventHandler {
 public:
  virtual void CmSave() { calls.push_back("base save"); }

 private:
  void CmOpen() { calls.push_back("base open"); }
  LRESULT BaseOnly(WPARAM w, LPARAM) {
    calls.push_back("base only");
    return static_cast<LRESULT>(w) + 1;
  }
  void CeOpen(TCommandEnabler& ce) { ce.Enable(false); }
  DECLARE_RESPONSE_TABLE(TBase);
};
DEFINE_RESPONSE_TABLE1(TBase, TEventHandler)
  EV_COMMAND(kCmOpen, CmOpen),
  EV_COMMAND(kCmSave, CmSave),
  EV_MESSAGE(kMsgBaseOnly, BaseOnly),
  EV_COMMAND_ENABLE(kCmOpen, CeOpen),
END_RESPONSE_TABLE;

class TDerived : public TBase {
 public:
  void CmSave() override { calls.push_back("derived save (virtual)"); }

 private:
  void CmOpen() { calls.push_back("derived open"); }
  LRESULT Ping(WPARAM, LPARAM l) {
    calls.push_back("ping");
    return l * 2;
  }
  void ListChanged() { calls.push_back("list changed"); }
  DECLARE_RESPONSE_TABLE(TDerived);
};
DEFINE_RESPONSE_TABLE1(TDerived, TBase)
  EV_COMMAND(kCmOpen, CmOpen),
  EV_MESSAGE(kMsgPing, Ping),
  EV_CHILD_NOTIFY(kIdList, kSelChange, ListChanged),
END_RESPONSE_TABLE;

LRESULT Send(TEventHandler& h, TEventInfo info, WPARAM w = 0, LPARAM l = 0) {
  if (!h.Find(info)) return -1;
  return TEventHandler::Dispatch(info, w, l);
}

TEST(ResponseTable, OwnTableFirstThenTheBaseClasses) {
  TDerived d;
  TBase b;
  calls.clear();
  struct Case {
    TEventHandler* handler;
    TEventInfo info;
    LRESULT result;
    const char* call;
  };
  const Case cases[] = {
      {&d, {TEventKind::Command, 0, kCmOpen}, 0, "derived open"},
      {&b, {TEventKind::Command, 0, kCmOpen}, 0, "base open"},
      // Found in the base's table, yet the virtual override runs.
      {&d, {TEventKind::Command, 0, kCmSave}, 0, "derived save (virtual)"},
      {&d, {TEventKind::Message, kMsgPing}, 42, "ping"},
      {&d, {TEventKind::Message, kMsgBaseOnly}, 8, "base only"},
      {&d, {TEventKind::ChildNotify, kSelChange, kIdList}, 0, "list changed"},
  };
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_EQ(Send(*c.handler, c.info, 7, 21), c.result);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], c.call);
  }
}

TEST(ResponseTable, UnmatchedEventsAreNotFound) {
  TDerived d;
  TBase b;
  calls.clear();
  TEventInfo ping(TEventKind::Message, kMsgPing);
  EXPECT_FALSE(b.Find(ping)) << "a base never sees its derived class's entries";
  TEventInfo otherCode(TEventKind::ChildNotify, kSelChange + 1, kIdList);
  EXPECT_FALSE(d.Find(otherCode));
  // A command and a message of the same number are different events.
  TEventInfo commandNamedLikeMessage(TEventKind::Message, kCmOpen);
  EXPECT_FALSE(d.Find(commandNamedLikeMessage));
  EXPECT_TRUE(calls.empty());
}

TEST(ResponseTable, CommandEnablersReachTheBaseTable) {
  TDerived d;
  TCommandEnabler open(kCmOpen);
  TEventInfo info(TEventKind::CommandEnable, 0, kCmOpen);
  ASSERT_TRUE(d.Find(info));
  TEventHandler::Dispatch(info, 0, reinterpret_cast<LPARAM>(&open));
  EXPECT_TRUE(open.GetHandled());
  EXPECT_FALSE(open.IsEnabled());

  TEventInfo none(TEventKind::CommandEnable, 0, kCmSave);
  EXPECT_FALSE(d.Find(none)) << "no enabler: the command's owner decides";
}

}  // namespace
