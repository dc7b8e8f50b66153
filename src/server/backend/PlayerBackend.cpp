/*
 * Turns a path, a token and a JSON body into a reply. The path picks a handler from a table filled
 * at construction; the handler checks and parses the body, and most calls then run their `serve`
 * overload inside one read or write transaction. Sign-up and sign-in are handed the database
 * itself instead. Failures travel as exceptions up to the public methods, which turn a refusal
 * into its own status and anything else into a logged 503. The table does not change after
 * construction, so threads look calls up without a lock.
 */
#include "server/backend/PlayerBackend.h"

#include "server/backend/Database.h"
#include "server/backend/Folding.h"
#include "server/backend/Limits.h"
#include "server/backend/Pictures.h"
#include "server/backend/Players.h"
#include "server/backend/Refusal.h"
#include "server/backend/SeasonRewards.h"
#include "server/backend/Secrets.h"
#include "server/backend/SocialAccounts.h"
#include "server/backend/Statistics.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

namespace tc {

namespace {

/// Who is calling, from where, and when.
struct Visit {
    // A view of the caller's text, so a visit must not outlive the call that it was made for.
    std::string_view token;
    std::string address;
    std::int64_t now;
    BackendLimits& limits;

    /// Before an account is made.
    void admitNewAccount() const {
        requireNoWait(limits.newAccounts.take(address, now), "Too many new accounts from this address; try later");
    }
};

/// A visit inside its transaction.
struct Caller : Visit {
    // Belongs to the running transaction; nothing may keep it once the work has returned.
    Sql& sql;
    Season season;

    // Each of these looks the token up in the database again and throws if it is unknown, so a
    // handler that needs the player twice keeps the result. Player sessions and social sign-ins
    // are looked up separately, and a handler must ask for the kind that its call takes.
    players::Session session() const { return players::authenticate(sql, token); }
    RowId player() const { return session().player; }
    RowId socialAccount() const { return social_accounts::authenticate(sql, token); }
};

// The admission runs only if the device is unknown, so returning players do not use up their
// address's allowance. Its refusal is thrown through the transaction, which then keeps nothing.
LoginResult serve(const Caller& caller, const call::LoginWithDevice& login) {
    const RowId player = players::ofDevice(caller.sql, login.deviceId, [&] { caller.admitNewAccount(); });
    return players::logIn(caller.sql, player, caller.season.number);
}

// This may make a player without asking for admission, because the social account was already
// counted against its address at sign-up.
LoginResult serve(const Caller& caller, const call::LoginWithSocial& login) {
    const RowId account = social_accounts::authenticate(caller.sql, login.socialToken);
    return players::logIn(caller.sql, players::ofSocialAccount(caller.sql, account), caller.season.number);
}

void serve(const Caller& caller, const call::LinkDevice& link) {
    players::linkDevice(caller.sql, caller.player(), link.deviceId);
}

void serve(const Caller& caller, const call::LinkSocial& link) {
    players::linkSocialAccount(caller.sql, caller.player(),
                               social_accounts::authenticate(caller.sql, link.socialToken));
}

void serve(const Caller& caller, const call::SetDisplayName& request) {
    players::setDisplayName(caller.sql, caller.player(), request.displayName);
}

void serve(const Caller& caller, const call::UpdateUserData& upload) {
    players::storeRecords(caller.sql, caller.session(), upload);
}

void serve(const Caller& caller, const call::UpdateStatistic& request) {
    statistics::update(caller.sql, caller.player(), caller.season.number, request);
}

/// One claim a match, at the pace at which matches can be played, whoever won it.
void serve(const Caller& caller, const call::PlayerScoreUp& result) {
    const RowId player = caller.player();
    // The result is checked before the pace is asked, so one that is refused here does not use up
    // a claim. The points are added last, after both have agreed.
    statistics::checkPoints(caller.sql, player, caller.season.number, result);
    requireNoWait(caller.limits.claims.take(std::to_string(player), caller.now),
                  "Points come one match at a time; try after the next");
    statistics::addPoints(caller.sql, player, caller.season.number, result);
}

Leaderboard serve(const Caller& caller, const call::GetLeaderboard& request) {
    // The player is not needed, but the call must still throw for a token that is not a session's.
    players::authenticate(caller.sql, caller.token);
    return statistics::leaderboard(caller.sql, caller.season, request);
}

Leaderboard serve(const Caller& caller, const call::GetLeaderboardAroundPlayer& request) {
    return statistics::leaderboardAround(caller.sql, caller.player(), caller.season, request);
}

SeasonRewardClaim serve(const Caller& caller, const call::ClaimSeasonReward& request) {
    const RowId player = caller.player();
    return season_rewards::claim(caller.sql, player, caller.season, request);
}

void serve(const Caller& caller, call::SocialSignOut) { social_accounts::signOut(caller.sql, caller.token); }

SocialProfile serve(const Caller& caller, call::GetSocialProfile) {
    return social_accounts::profile(caller.sql, caller.socialAccount());
}

SocialFriends serve(const Caller& caller, call::GetSocialFriends) {
    return social_accounts::friends(caller.sql, caller.socialAccount());
}

void serve(const Caller& caller, const call::Befriend& request) {
    social_accounts::befriend(caller.sql, caller.socialAccount(), request.name);
}

std::string addressName(std::uint32_t address) {
    return fmt::format("{}.{}.{}.{}", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
}

int statusOf(int code) {
    switch (code) {
    case BackendError::kNotLoggedIn:
    case BackendError::kWrongPassword: return 401;
    case BackendError::kForbidden: return 403;
    case BackendError::kUnknownCall: return 404;
    case BackendError::kTooSlow: return 408;
    case BackendError::kAccountAlreadyLinked:
    case BackendError::kLinkedToAnotherAccount:
    case BackendError::kNameTaken: return 409;
    case BackendError::kTooLarge: return 413;
    case BackendError::kUnavailable: return 503;
    // Codes without a case of their own, such as kBadRequest and kBadName, count as the caller's
    // mistake.
    default: return 400;
    }
}

} // namespace

BackendReply replyWith(const BackendError& error) { return {statusOf(error.code), toJson(error)}; }

/// Every call under its path, with the data that they share.
class PlayerBackend::Calls {
public:
    explicit Calls(const ServerOptions& options)
        : database(options.database, options.durable), seasons(database, options), limits(options.limits),
          calendar(options.calendar) {
        using namespace call;
        // Calls that change data must be in this list, and the ones below only read. A login
        // belongs here because it stores a session.
        addTransactions<LoginWithDevice, LoginWithSocial, LinkDevice, LinkSocial, SetDisplayName, UpdateUserData,
                        UpdateStatistic, PlayerScoreUp, ClaimSeasonReward, SocialSignOut, Befriend>(&Database::write);
        addTransactions<GetLeaderboard, GetLeaderboardAroundPlayer, GetSocialProfile, GetSocialFriends>(
            &Database::read);
        // The address is admitted before any work on the account starts, so a refused sign-up
        // costs no password hash.
        add<SocialSignUp>([this](const Visit& visit, const auto& request) {
            visit.admitNewAccount();
            return social_accounts::signUp(database, request);
        });
        add<SocialSignIn>([this](const Visit& visit, const auto& request) { return signIn(visit, request); });
        hashing = {SocialSignUp::kPath, SocialSignIn::kPath};
        // This only tells what needsToken() answers; the handlers themselves do the
        // authenticating. A new call that works without a token has to be added here.
        open = {LoginWithDevice::kPath, LoginWithSocial::kPath, SocialSignUp::kPath, SocialSignIn::kPath};
    }

    /// A call's handler, and the most that its body may hold.
    struct Handler {
        std::function<std::string(std::string_view token, std::string_view json, std::uint32_t address)> answer;
        std::size_t maxBytes;
    };

    // Members are made in the order of declaration, and `seasons` is built from `database`, so the
    // database must stay first.
    Database database;
    Seasons seasons;
    BackendLimits limits;
    Calendar calendar;
    std::map<std::string, Handler, std::less<>> handlers;
    std::set<std::string, std::less<>> hashing;
    /// The calls that a caller makes before he has a token.
    std::set<std::string, std::less<>> open;

private:
    using Transaction = void (Database::*)(const Database::Work&);

    /// Nothing that a call takes nests deeper or holds more, and a body that does is not built.
    static constexpr int kMaxJsonDepth = 4;
    static constexpr int kMaxJsonValues = 64;

    // Wraps a typed answer in a handler that takes and gives text. The handler keeps `this`, so
    // the object must stay where it was made.
    template <class Call> void add(auto answer) {
        const auto handle = [this, answer](std::string_view token, std::string_view json, std::uint32_t address) {
            // The checks go from cheap to costly: the length, then the shape, and only then is the
            // body built into a request.
            require(json.size() <= maxBytesOf<Call>(), BackendError::kTooLarge, "The request is too large");
            require(isSmallJson(json, kMaxJsonDepth, kMaxJsonValues), BackendError::kBadRequest,
                    "The body is not the JSON that this call takes");
            const std::optional<Call> request = fromJson<Call>(json);
            require(request.has_value(), BackendError::kBadRequest, "The body is not the JSON that this call takes");
            return toJson(answer(Visit{token, addressName(address), calendar(), limits}, *request));
        };
        handlers[Call::kPath] = {handle, maxBytesOf<Call>()};
    }

    /// Every wrong password from an address, and at a name, makes the next wait longer.
    SocialSession signIn(const Visit& caller, const call::SocialSignIn& request) {
        // Guesses are counted under the folded name, so spellings that look alike share one count
        // instead of each having free tries.
        const std::string name = foldedName(request.name);
        // Both limits are asked before the password is checked, and the longer wait counts: 4
        // seconds at the name and 30 from the address make 30.
        requireNoWait(std::max(limits.guessesAtName.wait(name, caller.now),
                               limits.guessesFromAddress.wait(caller.address, caller.now)),
                      "Too many wrong passwords; try later");
        try {
            SocialSession session = social_accounts::signIn(database, request);
            // Only the name's count is cleared. The address keeps its own, so signing in to one
            // account does not wipe out wrong guesses made at others.
            limits.guessesAtName.right(name);
            return session;
        } catch (const Refusal& refusal) {
            // Other refusals say nothing about a guess and pass through uncounted.
            if (refusal.code == BackendError::kWrongPassword) {
                limits.guessesAtName.wrong(name, caller.now);
                limits.guessesFromAddress.wrong(caller.address, caller.now);
            }
            throw;
        }
    }

    template <class... Each> void addTransactions(Transaction transaction) {
        const auto answer = [=, this](const Visit& visit, const auto& request) {
            return this->run(transaction, visit, request);
        };
        (add<Each>(answer), ...);
    }

    // Runs one call's `serve` inside a transaction, and returns its answer only after the
    // transaction has ended well; an exception from the work skips the return.
    template <class Call> auto run(Transaction transaction, const Visit& visit, const Call& request) {
        // The season is read once, before the transaction opens, so every step of the call works
        // with the same one.
        const Season season = seasons.current();
        typename Call::Answer answer;
        (database.*transaction)([&](Sql& sql) {
            const Caller caller{visit, sql, season};
            // A call that is merely acknowledged has a `serve` that returns nothing, so there is
            // no value to assign.
            if constexpr (std::is_same_v<decltype(answer), Acknowledged>) {
                serve(caller, request);
            } else {
                answer = serve(caller, request);
            }
        });
        return answer;
    }
};

PlayerBackend::PlayerBackend(const ServerOptions& options) : log_(options.log) {
    // Stays outside the `try`, so that a failure here is not reported as a database that cannot be
    // opened.
    prepareSecrets();
    try {
        calls_ = std::make_unique<Calls>(options);
    } catch (const std::runtime_error& problem) {
        const std::string report = fmt::format("Cannot open the database {}: {}", options.database, problem.what());
        // Damage gets a type of its own, so that whoever starts the backend can tell it from other
        // failures to open.
        if (isDamage(problem)) throw DamagedDatabase{report};
        throw std::runtime_error{report};
    }
}

// Defined here because the unique_ptr can only destroy Calls where the class is complete.
PlayerBackend::~PlayerBackend() = default;

std::vector<std::string> PlayerBackend::paths() const {
    std::vector<std::string> all;
    for (const auto& [path, handler] : calls_->handlers) all.push_back(path);
    return all;
}

std::size_t PlayerBackend::bodyLimit(std::string_view path) const {
    const auto found = calls_->handlers.find(path);
    return found == calls_->handlers.end() ? 0 : found->second.maxBytes;
}

bool PlayerBackend::hashesPasswords(std::string_view path) const { return calls_->hashing.contains(path); }

// An unknown path answers false, so that it goes on to answer() and gets its 404 rather than a
// demand for a token.
bool PlayerBackend::needsToken(std::string_view path) const {
    return calls_->handlers.contains(path) && !calls_->open.contains(path);
}

BackendReply PlayerBackend::answer(std::string_view path, std::string_view token, std::string_view json,
                                   std::uint32_t address) {
    const auto found = calls_->handlers.find(path);
    if (found == calls_->handlers.end()) return replyWith({BackendError::kUnknownCall, "There is no such call"});
    try {
        return {.json = found->second.answer(token, json, address)};
    } catch (const Refusal& refusal) {
        BackendReply reply = replyWith({refusal.code, refusal.what()});
        reply.retryAfter = refusal.retryAfter;
        return reply;
    } catch (const std::exception& problem) {
        // The log gets the details, while the caller learns only that the call failed.
        log_(fmt::format("{} failed: {}", path, problem.what()));
        return replyWith({BackendError::kUnavailable, "The server could not do that"});
    }
}

BackendReply PlayerBackend::picture(std::string_view token, std::string_view account) {
    RowId shown = 0;
    const auto [end, error] = std::from_chars(account.data(), account.data() + account.size(), shown);
    // The whole text must be one positive number: "12" passes, while "12a", "0", "-3" and an empty
    // text are answered like an unknown path.
    if (error != std::errc{} || end != account.data() + account.size() || shown <= 0) {
        return replyWith({BackendError::kUnknownCall, "There is no such picture"});
    }
    try {
        std::optional<std::string> name;
        calls_->database.read([&](Sql& sql) {
            name = social_accounts::nameShownTo(sql, social_accounts::authenticate(sql, token), shown);
        });
        // No name came back, so the account may not be shown to this caller.
        if (!name) return replyWith({BackendError::kForbidden, "Only a friend's picture can be seen"});
        // The picture is drawn after the read has ended, so no reading connection is held while
        // the PNG is encoded.
        return {.json = pictureOf(*name), .contentType = "image/png"};
    } catch (const Refusal& refusal) {
        return replyWith({refusal.code, refusal.what()});
    } catch (const std::exception& problem) {
        log_(fmt::format("A picture failed: {}", problem.what()));
        return replyWith({BackendError::kUnavailable, "The server could not do that"});
    }
}

int PlayerBackend::turnSeason() { return calls_->seasons.turnNow().number; }

} // namespace tc
