/*
 * Binds the board's component classes to the names that scene and template data use for them. Each
 * type gets one chain: Register gives the class its name, and the Field calls after it pair a text
 * key with a pointer to the member it sets. The keys are the contract with the data and the
 * pointers the contract with the code, so a member can be renamed in C++ as long as its key stays.
 */
#include "board/BoardTypes.h"

#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "board/ScoreHitManager.h"
#include "board/ScoreTweener.h"
#include "board/Site.h"
#include "board/SiteFactoryManager.h"
#include "board/TextTweener.h"
#include "platform/scene/TypeRegistry.h"

// A member bound here has to be public, because this free function takes its address.
void RegisterBoardTypes(qv::TypeRegistry& types) {
  // The merge pass's working state (m_Tween, m_Destory, m_Count) is not bound, so a new brick
  // starts with the defaults of the class. Place and value are bound, but Init overwrites them.
  types.Register<Brick>("Brick")
      .Field("effect", &Brick::effect)
      .Field("m_Array", &Brick::m_Array)
      .Field("m_Index", &Brick::m_Index)
      .Field("m_Number", &Brick::m_Number)
      .Field("m_Image", &Brick::m_Image)
      .Field("m_Time", &Brick::m_Time);
  types.Register<BricksFactoryManager>("BricksFactoryManager").Field("m_brick", &BricksFactoryManager::m_brick);
  // Keys follow the members' exact spelling, m_LevelUpTweenr and the unprefixed CoinsText
  // included; changing one here alone would part it from the data. m_MaxValue also affects saving:
  // with 8192, Snapshot stores any higher brick as 16384.
  types.Register<GamePlayManager>("GamePlayManager")
      .Field("m_Content", &GamePlayManager::m_Content)
      .Field("m_ContentRoot", &GamePlayManager::m_ContentRoot)
      .Field("m_Canvas", &GamePlayManager::m_Canvas)
      .Field("m_Rect", &GamePlayManager::m_Rect)
      .Field("m_Next", &GamePlayManager::m_Next)
      .Field("m_ScoreText", &GamePlayManager::m_ScoreText)
      .Field("m_MaxScoreText", &GamePlayManager::m_MaxScoreText)
      .Field("CoinsText", &GamePlayManager::CoinsText)
      .Field("m_newBest", &GamePlayManager::m_newBest)
      .Field("m_ClassicUI", &GamePlayManager::m_ClassicUI)
      .Field("m_LevelUI", &GamePlayManager::m_LevelUI)
      .Field("m_NumberImage", &GamePlayManager::m_NumberImage)
      .Field("m_MissionPos", &GamePlayManager::m_MissionPos)
      .Field("m_MissionMerge", &GamePlayManager::m_MissionMerge)
      .Field("m_MissionHave", &GamePlayManager::m_MissionHave)
      .Field("m_MissionTypeImage", &GamePlayManager::m_MissionTypeImage)
      .Field("m_MissionType", &GamePlayManager::m_MissionType)
      .Field("m_NoticeDanger", &GamePlayManager::m_NoticeDanger)
      .Field("m_TextTweener", &GamePlayManager::m_TextTweener)
      .Field("m_LevelUpTweenr", &GamePlayManager::m_LevelUpTweenr)
      .Field("m_LevelUpText", &GamePlayManager::m_LevelUpText)
      .Field("m_levelBg", &GamePlayManager::m_levelBg)
      .Field("m_NextOne", &GamePlayManager::m_NextOne)
      .Field("m_example", &GamePlayManager::m_example)
      .Field("particleFireWork", &GamePlayManager::particleFireWork)
      .Field("CoinPrefab", &GamePlayManager::CoinPrefab)
      .Field("StartTrans", &GamePlayManager::StartTrans)
      .Field("EndTrans", &GamePlayManager::EndTrans)
      .Field("ParentTrans", &GamePlayManager::ParentTrans)
      .Field("m_MaxValue", &GamePlayManager::m_MaxValue);
  types.Register<MoneyManager>("MoneyManager")
      .Field("m_Time", &MoneyManager::m_Time)
      .Field("m_Money", &MoneyManager::m_Money);
  types.Register<Next>("Next").Field("m_Image", &Next::m_Image);
  types.Register<ScoreHitManager>("ScoreHitManager").Field("m_ScoreHit", &ScoreHitManager::m_ScoreHit);
  types.Register<ScoreTweener>("ScoreTweener")
      .Field("m_Score", &ScoreTweener::m_Score)
      .Field("m_time", &ScoreTweener::m_time)
      .Field("m_Offset", &ScoreTweener::m_Offset);
  types.Register<Site>("Site").Field("m_Array", &Site::m_Array).Field("m_Index", &Site::m_Index);
  types.Register<SiteFactoryManager>("SiteFactoryManager").Field("m_pre", &SiteFactoryManager::m_pre);
  // Keys belong to their type: m_Time and m_MaxValue also appear in chains above, each bound to
  // its own class's member.
  types.Register<TextTweener>("TextTweener")
      .Field("m_Object", &TextTweener::m_Object)
      .Field("m_MinValue", &TextTweener::m_MinValue)
      .Field("m_MaxValue", &TextTweener::m_MaxValue)
      .Field("m_ChangeValue", &TextTweener::m_ChangeValue)
      .Field("m_Value", &TextTweener::m_Value)
      .Field("m_Play", &TextTweener::m_Play)
      .Field("m_Time", &TextTweener::m_Time)
      .Field("m_Delay", &TextTweener::m_Delay);
}
