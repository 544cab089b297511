/*
 * Checks how the consent controller turns the outcome of a gathering into three stored Prefs
 * values and a completion callback. A test sets the simulated consent SDK's behaviour, calls
 * gather to start the request and the time-out routine side by side, then runs frames until
 * completions has grown. The SDK's answer and the time-out can both complete, so several tests
 * look at the second completion too. The facts live in Prefs, where the controller's static
 * readers find them, so a test stores known values first when it must tell a kept value from a
 * rewritten one.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "services/admob_test_fixture.h"

namespace {

using testing_support::AdmobFixture;

// An absent key is kept apart from a stored 0, since the controller's readers treat a missing key
// in their own way.
struct StoredFacts {
  std::optional<int> initialize_ads, eur_area, personalized;  // none: the key is absent
  bool operator==(const StoredFacts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it a
// mismatch would be printed as raw bytes.
void PrintTo(const StoredFacts& f, std::ostream* os) {
  auto show = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("absent"); };
  *os << "{initializeAds " << show(f.initialize_ads) << ", isEurArea " << show(f.eur_area) << ", isPersonalized "
      << show(f.personalized) << "}";
}

class ConsentFixture : public AdmobFixture {
 protected:
  struct Completion {
    // Empty when the gathering ended without an error. The text is copied because the callback
    // only receives a reference.
    std::optional<std::string> error;
    bool on_main_thread;
  };
  std::vector<Completion> completions;

  // The start-up has finished before a test body runs, so Prefs values and simulation settings
  // made there apply to the gathering and not to the boot.
  void SetUp() override { boot(); }

  static std::optional<int> stored(const char* key) {
    // get_int alone returns a number in either case and could not show that the key is missing.
    if (!engine::Prefs::has_key(key)) return std::nullopt;
    return engine::Prefs::get_int(key);
  }
  [[nodiscard]] static StoredFacts facts() {
    return {stored("UMP_initializeAds"), stored("UMP_isEurArea"), stored("UMP_isPersonalized")};
  }
  // Leaves UMP_initializeAds alone, so a 1 found there afterwards was written by the gathering.
  static void store_facts(int eur_area, int personalized) {
    engine::Prefs::set_int("UMP_isEurArea", eur_area);
    engine::Prefs::set_int("UMP_isPersonalized", personalized);
  }

  // Starts a gathering as the ad start-up does, and the wait on it when nothing completed before.
  void gather(bool debug = false, bool under_age = false) {
    consent->GatherConsent(debug, under_age, [this](const std::optional<std::string>& error) {
      completions.push_back({error, std::this_thread::get_id() == main_thread});
    });
    consent->start_routine(consent->WaitForConsentForm());
  }
  // Uses "at least" so that a completion beyond the expected one does not turn into a wait
  // failure. The default of 15 seconds outlasts the 10 second form time-out.
  bool run_until_completed(std::size_t count, double max_seconds = 15) {
    return run_until([&] { return completions.size() >= count; }, max_seconds);
  }
};

// ---- the purpose check ----

struct PurposeCase {
  const char* name;
  std::optional<std::string> purposes;  // none: the SDK writes no string
  int expected_personalized;
};

class PurposeCheck : public ConsentFixture, public ::testing::WithParamInterface<PurposeCase> {};

// Character n of the string stands for purpose n. In "1111001011" the zeros are at 5, 6 and 8,
// which are not looked at, so the result is 1; in "1111110111" the zero is at 7 and the result is
// 0. Nine ones give 0 because purpose 10 has no character, while an eleventh character changes
// nothing.
TEST_P(PurposeCheck, OnlyPurposes1To4And7And9And10DecidePersonalisation) {
  consent_sdk().simulate().in_eea = true;
  consent_sdk().simulate().purpose_consents = GetParam().purposes;
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_EQ(completions[0].error, std::nullopt);
  EXPECT_EQ(facts(), (StoredFacts{1, 1, GetParam().expected_personalized}));
}

INSTANTIATE_TEST_SUITE_P(
    Strings, PurposeCheck,
    ::testing::Values(PurposeCase{"TenOnes", "1111111111", 1}, PurposeCase{"Purpose5Refused", "1111011111", 1},
                      PurposeCase{"Purpose6Refused", "1111101111", 1}, PurposeCase{"Purpose8Refused", "1111111011", 1},
                      PurposeCase{"Purposes5To8ButNot7Refused", "1111001011", 1},
                      PurposeCase{"Purpose7Refused", "1111110111", 0}, PurposeCase{"Purpose1Refused", "0111111111", 0},
                      PurposeCase{"Purpose10Refused", "1111111110", 0}, PurposeCase{"NineOnes", "111111111", 0},
                      PurposeCase{"LongerString", "11111111111", 1}, PurposeCase{"Empty", "", 0},
                      PurposeCase{"Absent", std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Values other than 1 must be stored as 0, not left absent, and the static reader must agree with
// the stored fact.
class GdprApplies : public ConsentFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GdprApplies, OnlyOneMeansTheEurArea) {
  consent_sdk().simulate().in_eea = true;
  consent_sdk().simulate().gdpr_applies = GetParam();
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_EQ(facts().eur_area, GetParam() == 1 ? 1 : 0);
  EXPECT_EQ(AdmobConsentController::isEurArea(), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(Values, GdprApplies, ::testing::Values(1, 0, 2, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names may not contain a minus sign, so -1 becomes "Minus1".
                           return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
                         });

// With no keys stored, personalisation reads true while the other two read false, so a missing key
// is not the same as 0 for isPersonalized.
TEST_F(ConsentFixture, AFreshInstallReadsPersonalisedOutsideTheEeaAndNotYetGathered) {
  EXPECT_FALSE(AdmobConsentController::CanInitializeAds());
  EXPECT_FALSE(AdmobConsentController::isEurArea());
  EXPECT_TRUE(AdmobConsentController::isPersonalized());
  engine::Prefs::set_int("UMP_isPersonalized", 2);  // anything but exactly 1 is false
  engine::Prefs::set_int("UMP_initializeAds", 2);
  EXPECT_FALSE(AdmobConsentController::isPersonalized());
  EXPECT_FALSE(AdmobConsentController::CanInitializeAds());
}

// ---- outcomes of a gathering ----

struct OutcomeCase {
  const char* name;
  // Changes only the settings its row needs; the rest keep the simulation's defaults.
  std::function<void(engine::ConsentInformation::Simulation&)> simulate;
  std::optional<std::string> expected_error;
  StoredFacts expected;  // from stored facts isEurArea 1, isPersonalized 0
};

class GatheringOutcome : public ConsentFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(GatheringOutcome, StoresTheFactsOfItsRowAndCompletesOnceOnTheMainThread) {
  // The starting pair of 1 and 0 makes each kind of outcome visible: kept facts stay 1 and 0, a
  // dismissed form writes new ones, and a time-out sets both to 0.
  store_facts(1, 0);
  GetParam().simulate(consent_sdk().simulate());
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_EQ(completions[0].error, GetParam().expected_error);
  EXPECT_TRUE(completions[0].on_main_thread);
  EXPECT_FALSE(consent->isLoading);
  EXPECT_EQ(facts(), GetParam().expected);
  EXPECT_TRUE(AdmobConsentController::CanInitializeAds());
  // Runs past the longest time-out of 10 seconds, so a wait routine that had not been stopped by
  // the answer would add a second completion here.
  run(12);
  EXPECT_EQ(completions.size(), 1u);
}

// An update or form error, like ads being allowed without a form, leaves the earlier area and
// personalisation facts alone. Only a dismissed form recomputes them, and only the time-outs reset
// them. All the rows end with initializeAds at 1, so a failure never blocks the ads. The limit is
// 5 seconds for the update and 10 once a form is needed.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GatheringOutcome,
    ::testing::Values(
        OutcomeCase{"UpdateError", [](auto& s) { s.update_error = engine::FormError{2, "Network down"}; },
                    "Consent UpdateError : Network down", {1, 1, 0}},
        OutcomeCase{"AdsAllowedAtOnce", [](auto& s) { s.in_eea = false; }, std::nullopt, {1, 1, 0}},
        OutcomeCase{"FormDismissed", [](auto& s) { s.in_eea = true; s.gdpr_applies = 0; }, std::nullopt, {1, 0, 1}},
        OutcomeCase{"FormError", [](auto& s) { s.in_eea = true; s.form_error = engine::FormError{3, "No form"}; },
                    "Consent ShowError : No form", {1, 1, 0}},
        OutcomeCase{"UpdateNeverAnswers", [](auto& s) { s.update_never_answers = true; },
                    "Consent Timeout : Failed to get consent info within 5 seconds.", {1, 0, 0}},
        OutcomeCase{"FormLeftOpen", [](auto& s) { s.in_eea = true; s.form_never_closes = true; },
                    "Consent Timeout : Failed to get consent info within 10 seconds.", {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The time-out fires at 5 seconds and the answer comes at 6. Both facts start at 1, so the zeros
// can only come from the time-out, and the late answer without a form does not restore them.
// Callers must therefore cope with a second completion.
TEST_F(ConsentFixture, AnAnswerAfterTheTimeOutCompletesASecondTimeAndLeavesTheTimeOutFacts) {
  store_facts(1, 1);
  consent_sdk().simulate().update_seconds = 6;  // no form needed, but too late
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_NEAR(engine::Time::unscaled_time(), 5, 0.1);
  EXPECT_EQ(completions[0].error, "Consent Timeout : Failed to get consent info within 5 seconds.");
  EXPECT_EQ(facts(), (StoredFacts{1, 0, 0}));
  ASSERT_TRUE(run_until_completed(2));
  EXPECT_EQ(completions[1].error, std::nullopt);
  EXPECT_EQ(facts(), (StoredFacts{1, 0, 0}));
}

TEST_F(ConsentFixture, TheFormsTenSecondsRunOnUnscaledTimeWhileTheGameIsPaused) {
  consent_sdk().simulate().in_eea = true;
  consent_sdk().simulate().form_never_closes = true;
  engine::Time::set_time_scale(0);
  const double game_time = engine::Time::time();
  gather();
  run(10);  // the count started again from 0 when the form was needed, 0.2 s in
  EXPECT_TRUE(completions.empty());
  EXPECT_FLOAT_EQ(consent->duration, 10);
  // The previous run ended about 9.8 seconds into the form's count; one more second takes it past
  // 10.
  ASSERT_TRUE(run_until_completed(1, 1));
  EXPECT_EQ(completions[0].error, "Consent Timeout : Failed to get consent info within 10 seconds.");
  // The game clock has not moved, so the time-out cannot have been measured on it.
  EXPECT_EQ(engine::Time::time(), game_time);
}

// The form is answered about 2 seconds after the time-out. Unlike a late update that needs no
// form, a dismissed form runs the purpose check, so the facts go from 0 and 0 to 1 and 1.
TEST_F(ConsentFixture, AFormAnsweredAfterTheTimeOutStillUpdatesTheFacts) {
  consent_sdk().simulate().in_eea = true;
  consent_sdk().simulate().form_seconds = 12;
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_EQ(facts(), (StoredFacts{1, 0, 0}));
  ASSERT_TRUE(run_until_completed(2));
  EXPECT_EQ(completions[1].error, std::nullopt);
  EXPECT_EQ(facts(), (StoredFacts{1, 1, 1}));
}

TEST_F(ConsentFixture, ALaterRunThatMayRequestAdsKeepsTheFactsOfTheEarlierRun) {
  engine::Prefs::set_int("UMP_initializeAds", 1);
  store_facts(1, 0);
  consent_sdk().simulate().in_eea = true;
  gather();
  ASSERT_TRUE(run_until_completed(1));
  // The first form is answered; a second gathering in the EEA finds consent obtained.
  EXPECT_EQ(facts(), (StoredFacts{1, 1, 1}));
  // Overwrites the result with a pair the purpose check would not give. If the second gathering
  // ran the check again, personalisation would return to 1.
  store_facts(1, 0);
  gather();
  ASSERT_TRUE(run_until_completed(2));
  EXPECT_EQ(completions[1].error, std::nullopt);
  EXPECT_EQ(consent_sdk().forms_shown(), 1);
  EXPECT_EQ(facts(), (StoredFacts{1, 1, 0}));
}

TEST_F(ConsentFixture, ANeededFormWithdrawsTheAppOpenRequest) {
  engine::Prefs::set_int("FirstLaunch", 1);  // not the installation's first query
  admob->ShowAppOpenOnLoad = true;
  // The run without a form comes first because the withdrawal lasts: after it, the flag could no
  // longer show that such a run leaves it alone.
  consent_sdk().simulate().in_eea = false;
  gather();
  ASSERT_TRUE(run_until_completed(1));
  EXPECT_TRUE(admob->ShowAppOpenOnLoad) << "no form, no withdrawal";
  consent_sdk().simulate().in_eea = true;
  gather();
  run(1);
  EXPECT_FALSE(admob->ShowAppOpenOnLoad);
  EXPECT_EQ(consent_sdk().forms_shown(), 1);
}

TEST_F(ConsentFixture, DebugConsentAsksForTheEeaWithOnlyTheTestDeviceAndKeepsTheIdOutOfTheJournal) {
  consent->TestDeviceID = "0123456789ABCDEF0123456789ABCDEF_";
  gather(/*debug=*/true, /*under_age=*/true);
  const auto& request = consent_sdk().last_request();
  ASSERT_TRUE(request && request->debug_settings);
  EXPECT_TRUE(request->tag_for_under_age_of_consent);
  EXPECT_EQ(request->debug_settings->debug_geography, engine::DebugGeography::Eea);
  EXPECT_EQ(request->debug_settings->test_device_hashed_ids, std::vector<std::string>{consent->TestDeviceID});
  ASSERT_TRUE(run_until([&] { return consent_sdk().forms_shown() == 1; }));  // the debug EEA needs a form
  // Searches for only the first 16 characters, so a shortened id in the journal is caught as well.
  for (const auto& entry : engine.journal().entries())
    EXPECT_EQ(entry.to_json().dump().find("0123456789ABCDEF"), std::string::npos) << entry.to_json().dump();

  // The debug settings and the age tag belong to one request; a later gathering without them must
  // not inherit either.
  gather(/*debug=*/false, /*under_age=*/false);
  EXPECT_FALSE(consent_sdk().last_request()->debug_settings);
  EXPECT_FALSE(consent_sdk().last_request()->tag_for_under_age_of_consent);
}

// ---- privacy options ----

struct PrivacyCase {
  const char* name;
  bool in_eea;
  std::optional<engine::FormError> form_error;
  // The form's own message comes through without the "Consent ShowError" prefix that a gathering
  // adds.
  std::optional<std::string> expected_error;
  StoredFacts expected;  // from isEurArea 0, isPersonalized 0 and no gathering completed
};

class PrivacyOptions : public ConsentFixture, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyOptions, ApplyThePurposeCheckOnlyWhenDismissedWithoutError) {
  consent_sdk().simulate().in_eea = GetParam().in_eea;
  consent_sdk().simulate().privacy_form_error = GetParam().form_error;
  // Updates the SDK directly, without the controller, so that it knows whether privacy options are
  // required before the form is asked for. The facts are reset only afterwards, so changes seen
  // later come from the privacy form.
  consent_sdk().update({}, nullptr);
  run(0.5);
  engine::Prefs::delete_key("UMP_initializeAds");
  store_facts(0, 0);
  EXPECT_EQ(consent->PrivacyOptionsRequired(), GetParam().in_eea);

  std::vector<std::optional<std::string>> answers;
  consent->ShowPrivacyOptionsForm([&](const std::optional<std::string>& error) {
    EXPECT_EQ(std::this_thread::get_id(), main_thread);
    answers.push_back(error);
  });
  ASSERT_TRUE(run_until([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0], GetParam().expected_error);
  EXPECT_EQ(facts(), GetParam().expected);
  EXPECT_FALSE(consent->isLoading);
}

// Dismissing the form rewrites area and personalisation but leaves initializeAds absent, since
// that fact belongs to a gathering. An error or a form that is not required changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, PrivacyOptions,
    ::testing::Values(PrivacyCase{"Dismissed", true, std::nullopt, std::nullopt, {std::nullopt, 1, 1}},
                      PrivacyCase{"Error", true, engine::FormError{4, "Form failed"}, "Form failed", {std::nullopt, 0, 0}},
                      PrivacyCase{"NotRequired", false, std::nullopt, "Privacy options form is not required.",
                                  {std::nullopt, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- answers after the controller is gone ----

TEST_F(ConsentFixture, AnAnswerForADestroyedControllerIsDropped) {
  // The answer is due at 1 second, the controller is destroyed before that, and the 2 second run
  // goes past it. Neither the callback nor the stored facts may be touched by then.
  consent_sdk().simulate().update_seconds = 1;
  gather();
  engine.destroy(*consent);
  run(2);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(AdmobConsentController::CanInitializeAds());
}

}  // namespace
