/*
 * Exercises pooling of shared_ptr objects that are not scene objects, first through the shared
 * ReferencePool with one pool per type, then through a single RPool with a size limit. A returned
 * object goes inactive and is handed out again after a wake; returning null instead releases the
 * whole pool of that type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "game/resources/RPool.h"
#include "game/resources/ReferenceBase.h"
#include "game/resources/ReferencePool.h"
#include "tests/support/LogCaptureTest.h"

namespace resources_test {
namespace {

using ORLEQ::Manager::ReferenceBase;
using ORLEQ::Manager::ReferencePool;
using ORLEQ::Manager::RPool;

class Ticket : public ReferenceBase {
public:
  int wakes = 0;
  // Calls the base version first, so that overriding for the count does not replace the base
  // class's own handling.
  void Wake() override {
    ReferenceBase::Wake();
    ++wakes;
  }
};

class ReferencePoolTest : public engine::test::LogCaptureTest {
protected:
  static ReferencePool& pools() { return ReferencePool::Instance(); }
};

TEST_F(ReferencePoolTest, AReturnedObjectIsHandedOutAgainWoken) {
  const std::shared_ptr<Ticket> first = pools().Instantiate<Ticket>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->active());
  EXPECT_EQ(first->wakes, 1);
  pools().Destory(first);
  EXPECT_FALSE(first->active());
  const std::shared_ptr<Ticket> again = pools().Instantiate<Ticket>();
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->active());
  EXPECT_EQ(again->wakes, 2);
  // The first ticket is out again at this point, so nothing in the pool is free.
  EXPECT_NE(pools().Instantiate<Ticket>(), first) << "none free: a new one";
  EXPECT_EQ(pools().GetPoolType<Ticket>().size(), 1u);
}

TEST_F(ReferencePoolTest, DestoryOfNoneReleasesThePoolAndALaterTakeStartsAFreshOne) {
  const std::shared_ptr<Ticket> returned = pools().Instantiate<Ticket>();
  pools().Destory(returned);
  // The type must be spelled out, since it cannot be deduced from nullptr and it selects the pool
  // to release.
  pools().Destory<Ticket>(nullptr);
  EXPECT_TRUE(log_->Contains("<color=#FFEB04>释放Ticket的所有引用</color>"));
  EXPECT_TRUE(pools().GetPoolType<Ticket>().empty());

  const std::shared_ptr<Ticket> fresh = pools().Instantiate<Ticket>();
  // The test still owns the old ticket, so its address cannot be reused and the comparison is
  // reliable.
  EXPECT_NE(fresh, returned) << "the released pool's objects are gone from it";
  EXPECT_EQ(pools().GetPoolType<Ticket>().size(), 1u);
}

TEST_F(ReferencePoolTest, ReturningWithoutAPoolCreatesItAndNoneWithoutAPoolDoesNothing) {
  pools().Destory<Ticket>(nullptr);
  EXPECT_FALSE(log_->Contains("释放"));
  const auto made = std::make_shared<Ticket>();
  // Woken by hand, because no pool handed it out.
  made->Wake();
  pools().Destory(made);
  ASSERT_EQ(pools().GetPoolType<Ticket>().size(), 1u);
  EXPECT_EQ(pools().Instantiate<Ticket>(), made);
}

TEST_F(ReferencePoolTest, AFullPoolWithEveryEntryActiveLogsTheYellowLineAndGivesNone) {
  RPool<Ticket> pool;
  pool.Init(1);
  const std::shared_ptr<Ticket> ticket = pool.Instantiate();
  pool.Destroy(ticket);
  // The single slot is now held by an active entry, leaving the pool neither a free object nor
  // room for another.
  ticket->Wake();  // taken back into use by someone holding it
  std::shared_ptr<Ticket> none = ticket;
  EXPECT_FALSE(pool.TryGetFree(none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(pool.Instantiate(), nullptr);
  EXPECT_EQ(log_->Count("<color=#FFEB04>对象已经new最大数量</color>"), 2);

  pool.Free();
  EXPECT_EQ(pool.Instantiate(), nullptr) << "a freed pool makes nothing";
}

}  // namespace
}  // namespace resources_test
