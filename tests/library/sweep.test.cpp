// Calls every export in the export list, with tracing off and on: well, with each argument flawed in turn, and with
// each allocation failing in turn, also where the framework only marks the container that it could not fill. None may
// crash, hang, leak, keep hold of a task, write its error text while it holds a task's lock or pass a failure off as
// success.
#include "library/arguments.h"
#include "library/recipes.h"

namespace nTest {
namespace {

using Arguments = std::vector<std::unique_ptr<AnyArgument>>;

struct Export {
    template <class Result, class... Parameters>
    Export(const char* exportName, Result (*function)(Parameters...))
        : name(exportName), makers{[](const Request& request) -> std::unique_ptr<AnyArgument> {
              return std::make_unique<Argument<Parameters>>(request);
          }...},
          call([function](const Arguments& arguments) {
              return invoke(function, arguments, std::index_sequence_for<Parameters...>());
          })
    {}

    /// An export that returns no number counts as returning 0.
    template <class Result, class... Parameters, size_t... Index>
    static int32_t invoke(Result (*function)(Parameters...), const Arguments& arguments, std::index_sequence<Index...>)
    {
        const auto call = [&] { return function(static_cast<Argument<Parameters>&>(*arguments[Index]).value...); };
        if constexpr (std::is_integral_v<Result>) {
            return static_cast<int32_t>(call());
        } else {
            return call(), 0;
        }
    }

    std::string name;
    std::vector<std::unique_ptr<AnyArgument> (*)(const Request&)> makers;
    std::function<int32_t(const Arguments&)> call;
};

const Export kExports[] = {
#define EXPORT(name) {#name, nVDWBAI100::name},
#include "exports.inc"
#undef EXPORT
};

/// What goes wrong in one call.
struct Trouble {
    size_t position = SIZE_MAX;
    Flaw flaw = Flaw::kNone;
    nStandIn::tAllocations* allocations = nullptr;
    int failingAllocation = 0;
    /// The framework leaves a container that it cannot fill short and marked, and reports nothing.
    bool leavesMarks = false;
};

struct Result {
    int32_t code = 0;
    std::vector<std::string> outcomes;
    std::vector<std::pair<std::vector<Flaw>, bool>> flawsAndIsRequired;
    bool allocationFailed = false;
    bool explainedUnderLock = false;
};

class Sweep : public LibraryTest, public testing::WithParamInterface<size_t> {
protected:
    HostRefnum setTheScene() const
    {
        korvo::addToStore("", "14796 Dev1/in1\n 1 Copied;Dev1/in2\n1 Dev1/in1;Dev1/in3");
        if (recipe.prepare) {
            recipe.prepare();
        }
        const HostRefnum task = newTask("T");
        const bool hasSeveral = subject.name.find("NChan") != std::string::npos;
        addAnalogInputs(task, hasSeveral ? "Dev1/in4:5" : "Dev1/in4");
        const bool hasOneLine = subject.name.find("1Line") != std::string::npos;
        addDigitalInput(task, hasOneLine ? "Dev1/port0/line0" : "Dev1/port0/line0:2");
        if (hasSeveral) {
            addDigitalInput(task, hasOneLine ? "Dev1/port1/line0" : "Dev1/port1");
        }
        if (subject.name.starts_with("KrvCtrRead")) {
            addCounterInputs(task, hasSeveral ? "Dev1/counter0:1" : "Dev1/counter0");
        }
        // A write's data is one channel of each kind, or those of its recipe, and a pulse for each counter.
        if (subject.name.starts_with("KrvWrite")) {
            addAnalogOutputs(task, recipe.analogOutputs);
            for (const std::string& lines : recipe.digitalOutputs) {
                addDigitalOutput(task, lines);
            }
            addCounterOutputs(task, hasSeveral ? "Dev1/counter2:3" : "Dev1/counter2");
        }
        EXPECT_EQ(KrvCfgSampClkTiming(taskOf(task), nullptr, 5, {}, kFinite, 10, nullptr), 0);
        // The reader logs to a file.
        HostText logFile("C:\\Data\\reads.log");
        EXPECT_EQ(setReaderWstringAP(taskOf(task), nullptr, tAttributeID{0x2A88}, logFile.variable(), nullptr), 0);
        return task;
    }

    Result callWith(const Trouble& trouble, HostRefnum task) const
    {
        Arguments arguments;
        for (size_t i = 0; i < subject.makers.size(); ++i) {
            const std::string text = recipe.madeTexts.contains(i) ? recipe.madeTexts.at(i)()
                                     : recipe.texts.contains(i)   ? recipe.texts.at(i)
                                                                  : "Dev1/in1";
            const double number = recipe.madeNumbers.contains(i) ? recipe.madeNumbers.at(i)()
                                  : recipe.numbers.contains(i)   ? recipe.numbers.at(i)
                                                                 : 2;
            arguments.push_back(
                subject.makers[i]({task, text, number, i == trouble.position ? trouble.flaw : Flaw::kNone}));
        }
        if (trouble.flaw == Flaw::kDestroyed) {
            KrvDestroyTask(taskOf(task), nullptr);
        }

        Result result;
        peek().setTracing(isTraced);
        if (trouble.allocations) {
            trouble.allocations->fail(trouble.failingAllocation);
        }
        korvo::behaviour().leavesMemoryMarks = trouble.leavesMarks;
        {
            const ResizeWatch watch;
            result.code = subject.call(arguments);
            // An export that writes an error text takes its handle last.
            result.explainedUnderLock =
                !arguments.empty() && watch.wasLastResizedUnderLock(arguments.back()->writtenText());
        }
        korvo::behaviour().leavesMemoryMarks = false;
        if (trouble.allocations) {
            result.allocationFailed = trouble.allocations->hasFailed();
            trouble.allocations->fail(0);
        }
        peek().setTracing(false);

        for (const auto& argument : arguments) {
            result.outcomes.push_back(argument->outcome());
            result.flawsAndIsRequired.emplace_back(argument->flaws, argument->isRequired);
        }
        return result;
    }

    /// One call from a fresh start, after which nothing may be left over.
    Result attempt(const Trouble& trouble) const
    {
        const int64_t frameworkAllocations = korvo::allocations().live();
        const HostRefnum refnum = setTheScene();
        tTask* task = taskOf(refnum);
        Result result = callWith(trouble, refnum);
        alarms().releaseAll(); // as the timed loops would, which own the timing sources that were made
        if (recipe.cleanup) {
            recipe.cleanup();
        }

        EXPECT_FALSE(korvo::isLocked(task) || korvo::isReferenced(task));
        // A host that waits in its memory manager would hold up every other caller of the task.
        EXPECT_FALSE(result.explainedUnderLock) << "the error text was written under a task's lock";
        EXPECT_THAT(peek().take(), Each(AllOf(Not(HasSubstr("!!")), HasSubstr(") = "))));
        newTask(""); // a deployment runtime whose release failed goes with the next use
        korvo::reset();
        useHost("wbrt.dll");
        EXPECT_EQ(korvo::liveTasks(), 0);
        EXPECT_EQ(korvo::allocations().live(), frameworkAllocations);
        return result;
    }

    void flawEachArgument(const Result& good) const
    {
        for (size_t position = 0; position < subject.makers.size(); ++position) {
            const auto& [flaws, isRequired] = good.flawsAndIsRequired[position];
            for (const Flaw flaw : flaws) {
                SCOPED_TRACE("argument " + describe(position) + " has flaw " + describe(flaw));
                const int32_t code = attempt({position, flaw}).code;
                EXPECT_TRUE(!isRequired || recipe.overlooked.contains(position) || good.code < 0 || code == -200604)
                    << code;
            }
        }
    }

    void failEach(nStandIn::tAllocations& allocations, const Result& good, bool leavesMarks = false) const
    {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE((&allocations == &host().allocations() ? "host allocation "
                          : leavesMarks                         ? "marked allocation "
                                                                : "allocation ") +
                         describe(nth));
            const Result result =
                attempt({.allocations = &allocations, .failingAllocation = nth, .leavesMarks = leavesMarks});
            if (!result.allocationFailed) {
                return;
            }
            // A failure may pass unnoticed, or as Wirebench's own warning, only if the results are whole; a container
            // that the framework left marked is never whole. Registration, the settings and the localized texts have
            // codes of their own for it.
            if (result.code >= 0) {
                EXPECT_THAT(result.code, AnyOf(good.code, kHostOutOfMemory));
                EXPECT_EQ(result.outcomes, good.outcomes);
            } else {
                EXPECT_THAT(result.code, AnyOf(good.code, -50352, -52000, -50150, -50004));
            }
        }
    }

    const Export& subject = kExports[GetParam()];
    const Recipe recipe = recipeFor(subject.name);
    bool isTraced = false;
};

TEST_P(Sweep, Survives)
{
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced ? "traced" : "untraced");
        isTraced = traced;
        const Result good = attempt({});
        ASSERT_EQ(good.code, recipe.code) << describe(good.outcomes);

        flawEachArgument(good);
        failEach(host().allocations(), good);
        failEach(korvo::allocations(), good);
        failEach(korvo::allocations(), good, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Library, Sweep, testing::Range(size_t{0}, std::size(kExports)),
                         [](const auto& instance) { return kExports[instance.param].name; });

} // namespace
} // namespace nTest
