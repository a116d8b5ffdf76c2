// Whether the dice are fair on the real random source: the program's mixing
// source, re-seeded from the system clock before every roll, with rolls
// coming far faster than the clock ticks. Each die is rolled thousands of
// times through RollDice and its faces are counted from its cell; a
// chi-square test and a test on repeated faces must both pass at a level
// that a fair die fails less than once in a million runs. A source that
// re-seeds by replacing its state with the clock reading shows that the
// same tests catch the fault the mixing re-seed is there to prevent.
#include "dice_window/frm_kestrin3.h"
#include "support.h"

#include <QApplication>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int kRolls = 20000;
constexpr double kFalseAlarm = 1e-6;

// The standard normal quantile for an upper tail of p, by bisection on erfc.
double upperNormalQuantile(double p) {
  double low = 0, high = 40;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (0.5 * std::erfc(mid / std::sqrt(2.0)) > p ? low : high) = mid;
  }
  return (low + high) / 2;
}

// Chi-square critical value for df degrees of freedom at an upper tail of p
// (Wilson-Hilferty). For df = 1 it errs on the lenient side, never the
// strict one, so the false-alarm rate stays below p.
double chiSquareCritical(int df, double p) {
  const double z = upperNormalQuantile(p);
  const double a = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

struct Die {
  const char* name;
  int kind;
  int sides;
};

constexpr Die kDice[] = {{"coin", 1, 2}, {"d4", 2, 4},   {"d6", 3, 6},   {"d8", 4, 8},
                         {"d10", 5, 10}, {"d12", 6, 12}, {"d20", 7, 20}, {"d100", 8, 100}};

// The face shown in a cell, 1 to sides, or 0 for anything else.
int faceOf(const QString& caption, int sides) {
  if (sides == 2) return caption == u"Heads" ? 1 : caption == u"Tails" ? 2 : 0;
  bool ok = false;
  const int face = caption.toInt(&ok);
  return ok && face >= 1 && face <= sides ? face : 0;
}

struct Sample {
  std::vector<int> counts;  // counts[face], face 1 to sides; counts[0] bad cells
  int repeats = 0;          // rolls that showed the face of the roll before
};

// Rolls one die at full speed. The total is put back to 0 after every
// roll so the limit message never comes up.
Sample rollMany(frmKestrin3& w, const Die& die, int rolls) {
  Sample sample;
  sample.counts.assign(die.sides + 1, 0);
  int previous = -1;
  for (int i = 0; i < rolls; ++i) {
    w.RollDice(float(die.kind));
    w.RunningTotal = 0;
    const int face = faceOf(w.Label1[die.kind - 1]->caption(), die.sides);
    ++sample.counts[face];
    if (face == previous) ++sample.repeats;
    previous = face;
  }
  return sample;
}

double chiSquare(const Sample& sample, int rolls) {
  const int sides = int(sample.counts.size()) - 1;
  const double expected = double(rolls) / sides;
  double sum = 0;
  for (int face = 1; face <= sides; ++face) {
    const double d = sample.counts[face] - expected;
    sum += d * d / expected;
  }
  return sum;
}

// Consecutive rolls of a fair die show the same face with chance 1/sides,
// and these events are pairwise independent; this is the count above
// which a fair die lands less than once in a million runs.
double repeatsCritical(int sides, int rolls) {
  const double n = rolls - 1, q = 1.0 / sides;
  return n * q + upperNormalQuantile(kFalseAlarm) * std::sqrt(n * q * (1 - q));
}

struct Verdict {
  double chi2, chi2Limit, repeats, repeatsLimit;
  bool fair() const { return chi2 <= chi2Limit && repeats <= repeatsLimit; }
  QString describe() const {
    return QStringLiteral("chi-square %1 (limit %2), repeats %3 (limit %4)")
        .arg(chi2, 0, 'f', 1)
        .arg(chi2Limit, 0, 'f', 1)
        .arg(repeats)
        .arg(repeatsLimit, 0, 'f', 1);
  }
};

Verdict judge(const Sample& sample, const Die& die, int rolls) {
  return {chiSquare(sample, rolls), chiSquareCritical(die.sides - 1, kFalseAlarm), double(sample.repeats),
          repeatsCritical(die.sides, rolls)};
}

// The fault the mixing re-seed prevents: a re-seed that throws the state
// away, so every roll within one clock reading shows the same face.
class ReplacingRandomSource final : public RandomSource {
 public:
  void reseed(float seed) override { state_ = std::bit_cast<std::uint32_t>(seed); }
  float draw() override {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return float(z >> 40) * 0x1p-24f;
  }

 private:
  std::uint64_t state_ = 0;
};

// The rolls here must never reach the limit; should one do so anyway, the
// test notices instead of waiting for a click on a real message box.
class CountingMessages final : public tk::Messages {
 public:
  int shown = 0;
  void exclaim(QWidget*, const QString&) override { ++shown; }
};

// The real random source and clock, with messages and the end of the
// process only counted, so that nothing here can wait for a user or end
// the run.
using RealRandomPlatform = testing::PlatformOf<MixingRandomSource, SystemClock, CountingMessages>;

}  // namespace

class FairnessTest : public QObject {
  Q_OBJECT
 private slots:
  void criticalValuesAreSane();
  void everyDieIsFair_data();
  void everyDieIsFair();
  void randomChoiceIsFairAmongTheNineKinds_data();
  void randomChoiceIsFairAmongTheNineKinds();
  void replacingReseedFailsTheSameTests();
};

void FairnessTest::criticalValuesAreSane() {
  QVERIFY(std::fabs(upperNormalQuantile(1e-6) - 4.7534) < 1e-3);
  // Exact upper 1e-6 points: the approximation may only be more lenient,
  // and not by so much that the test loses its edge.
  const std::pair<int, double> exact[] = {{1, 23.928}, {5, 35.888}, {11, 48.866}, {99, 180.792}};
  for (const auto& [df, value] : exact) {
    const double approx = chiSquareCritical(df, 1e-6);
    QVERIFY2(approx >= value && approx < 1.2 * value, qPrintable(QString::number(df)));
  }
}

void FairnessTest::everyDieIsFair_data() {
  QTest::addColumn<int>("die");
  for (int i = 0; i < int(std::size(kDice)); ++i) QTest::newRow(kDice[i].name) << i;
}

void FairnessTest::everyDieIsFair() {
  QFETCH(int, die);
  const Die& d = kDice[die];
  RealRandomPlatform real;
  frmKestrin3 w(real.platform);
  const Sample sample = rollMany(w, d, kRolls);
  QCOMPARE(sample.counts[0], 0);
  const Verdict verdict = judge(sample, d, kRolls);
  QVERIFY2(verdict.fair(), qPrintable(verdict.describe()));
  QCOMPARE(real.messages.shown, 0);
  QCOMPARE(real.ends, 0);
}

void FairnessTest::randomChoiceIsFairAmongTheNineKinds_data() {
  QTest::addColumn<bool>("asFirstCommand");
  QTest::newRow("one after another") << false;
  QTest::newRow("each from a source just started") << true;
}

void FairnessTest::randomChoiceIsFairAmongTheNineKinds() {
  // "???" draws its kind from where the last roll left the source; each of
  // the nine, "Roll them all" included, should come up one time in nine.
  QFETCH(bool, asFirstCommand);
  RealRandomPlatform real;
  frmKestrin3 w(real.platform);
  auto* button = tk::named<tk::Button>(&w, "Command10");
  std::vector<int> counts(10, 0);
  for (int i = 0; i < kRolls; ++i) {
    if (asFirstCommand) real.random = MixingRandomSource();
    QTest::mouseClick(button, Qt::LeftButton);
    w.RunningTotal = 0;
    int filled = 0, kind = 0;
    for (int cell = 0; cell < 8; ++cell) {
      if (!w.Label1[cell]->caption().isEmpty()) {
        ++filled;
        kind = cell + 1;
      }
    }
    QVERIFY2(filled == 1 || filled == 8, qPrintable(QString::number(filled)));
    ++counts[filled == 8 ? 9 : kind];
  }
  const double expected = double(kRolls) / 9;
  double chi2 = 0;
  for (int kind = 1; kind <= 9; ++kind) chi2 += std::pow(counts[kind] - expected, 2) / expected;
  const double limit = chiSquareCritical(8, kFalseAlarm);
  QVERIFY2(chi2 <= limit, qPrintable(QStringLiteral("chi-square %1, limit %2").arg(chi2).arg(limit)));
  QCOMPARE(real.messages.shown, 0);
  QCOMPARE(real.ends, 0);
}

void FairnessTest::replacingReseedFailsTheSameTests() {
  ReplacingRandomSource replacing;
  SystemClock clock;
  CountingMessages messages;
  int ends = 0;
  Platform platform{replacing, clock, messages, [&ends] { ++ends; }};
  frmKestrin3 w(platform);
  for (const Die& d : kDice) {
    const Sample sample = rollMany(w, d, kRolls);
    const Verdict verdict = judge(sample, d, kRolls);
    QVERIFY2(!verdict.fair(), qPrintable(QString::fromLatin1(d.name) + QStringLiteral(": ") + verdict.describe()));
  }
  QCOMPARE(messages.shown, 0);
  QCOMPARE(ends, 0);
}

QTEST_MAIN(FairnessTest)
#include "tst_fairness.moc"
