// Writes, with .NET's own BinaryFormatter, the two files an earlier game left in its data folder,
// and reads rarity files back the way that game did. Built into an assembly named Assembly-CSharp,
// so that the library record of every file names the assembly the game's files name.
//
//   mono Assembly-CSharp.exe write FOLDER     savedata.dat and rarityLevels.dat in FOLDER
//   mono Assembly-CSharp.exe read FILE...     each rarity file read back, or why it cannot be
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

// The older save: members in the order and of the types the game's reader expects.
[Serializable]
public class SaveData {
  public double TotalCoins;
  public double CPS;
  public List<int> AllMinionsIndexes;
  public List<int> AllMinionsCellsIndexes;
  public int CurrentLevel;
  public int CurrentLevelProgress;
  public int LastUnlockedMinionIndex;
  public List<int> HowManyWasBoughtLst;
  public int MysteryBoxesCount;
  public List<int> AchievementsCurrLevelLst;
  public List<int> AchievementsCurrPointsLst;
  public List<bool> AchievementsRewardAvailableLst;
}

namespace MinionsCollection {
[Serializable]
public class RarityLevelsData {
  public int[] RarityLevelsArray;
}
}

public static class DotNetFixtures {
  const int TierCount = 505;

  // A long game: every cell holds a weapon, the late cells 12 to 15 too.
  static SaveData RichGame() {
    var data = new SaveData();
    data.TotalCoins = 987654321.5;
    data.CPS = 4321.25;
    data.AllMinionsIndexes = new List<int> { 3, 3, 5, 7, 8, 10, 12, 14, 15, 17, 18, 20, 22, 24, 26, 28 };
    data.AllMinionsCellsIndexes = new List<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    data.CurrentLevel = 7;
    data.CurrentLevelProgress = 42;
    data.LastUnlockedMinionIndex = 30;
    data.HowManyWasBoughtLst = new List<int> { 14, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1 };
    data.MysteryBoxesCount = 2;
    data.AchievementsCurrLevelLst = new List<int> { 2, 1, 1, 1, 0, 1, 0 };
    data.AchievementsCurrPointsLst = new List<int> { 30, 120, 49, 900, 12, 75, 2 };
    data.AchievementsRewardAvailableLst = new List<bool> { false, true, false, false, false, true, false };
    return data;
  }

  // Tiers 0 to 30 climb through the levels; the last tier holds the top level, so a reader that
  // stops short of 505 shows.
  static MinionsCollection.RarityLevelsData RarityLevels() {
    var levels = new int[TierCount];
    for (int tier = 0; tier <= 30; ++tier) levels[tier] = tier % 7;
    levels[TierCount - 1] = 6;
    return new MinionsCollection.RarityLevelsData { RarityLevelsArray = levels };
  }

  static void Write(string path, object graph) {
    using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, graph);
    Console.WriteLine("wrote " + path);
  }

  static int Read(string path) {
    try {
      using (var stream = File.OpenRead(path)) {
        var data = (MinionsCollection.RarityLevelsData)new BinaryFormatter().Deserialize(stream);
        int raised = 0;
        foreach (int level in data.RarityLevelsArray)
          if (level > 0) ++raised;
        Console.WriteLine(path + ": " + data.RarityLevelsArray.Length + " levels, " + raised + " above the first");
        return 0;
      }
    } catch (Exception e) {
      Console.WriteLine(path + ": " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "write") {
      Directory.CreateDirectory(args[1]);
      Write(Path.Combine(args[1], "savedata.dat"), RichGame());
      Write(Path.Combine(args[1], "rarityLevels.dat"), RarityLevels());
      return 0;
    }
    if (args.Length >= 2 && args[0] == "read") {
      int failed = 0;
      for (int i = 1; i < args.Length; ++i) failed += Read(args[i]);
      return failed == 0 ? 0 : 1;
    }
    Console.Error.WriteLine("usage: write FOLDER | read FILE...");
    return 2;
  }
}
