<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>The custom functions are now kept in %1. The old folder %2 held documents whose names were taken there already; both were kept, the moved ones renamed:
%3</source>
        <translation>自定义函数现在保存在 %1 中。旧文件夹 %2 中有些文档的名称在新位置已被占用；两者都已保留，移动过来的已重命名：
%3</translation>
    </message>
    <message>
        <source>Neither the runtime folder nor the state folder can hold the lock that keeps a second Tallymarker from writing the same session: this session is not kept.</source>
        <translation>运行时文件夹和状态文件夹都无法存放防止第二个 Tallymarker 写入同一会话的锁：本次会话不会被保存。</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Returns the sine of the given angle.</source>
        <translation>返回给定角度的正弦值。</translation>
    </message>
    <message>
        <source>Returns the cosine of the given angle.</source>
        <translation>返回给定角度的余弦值。</translation>
    </message>
    <message>
        <source>Returns the tangent of the given angle.</source>
        <translation>返回给定角度的正切值。</translation>
    </message>
    <message>
        <source>Returns the cotangent of the given angle.</source>
        <translation>返回给定角度的余切值。</translation>
    </message>
    <message>
        <source>Returns the arcsine of a number.</source>
        <translation>返回一个数的反正弦值。</translation>
    </message>
    <message>
        <source>Returns the arccosine of a number.</source>
        <translation>返回一个数的反余弦值。</translation>
    </message>
    <message>
        <source>Returns the arctangent of a number.</source>
        <translation>返回一个数的反正切值。</translation>
    </message>
    <message>
        <source>Returns the arccotangent of a number.</source>
        <translation>返回一个数的反余切值。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic sine of a number.</source>
        <translation>返回一个数的双曲正弦值。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic cosine of a number.</source>
        <translation>返回一个数的双曲余弦值。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic tangent of a number</source>
        <translation>返回一个数的双曲正切值。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic sine of a number.</source>
        <translation>返回一个数的反双曲正弦值。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic cosine of a number.</source>
        <translation>返回一个数的反双曲余弦值。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic tangent of a number.</source>
        <translation>返回一个数的反双曲正切值。</translation>
    </message>
    <message>
        <source>Returns the secant of the given angle.</source>
        <translation>返回给定角度的正割值。</translation>
    </message>
    <message>
        <source>Returns the cosecant of the given angle.</source>
        <translation>返回给定角度的余割值。</translation>
    </message>
    <message>
        <source>Returns the arcsecant of a number.</source>
        <translation>返回一个数的反正割值。</translation>
    </message>
    <message>
        <source>Returns the arc cosecant of a number.</source>
        <translation>返回一个数的反余割值。</translation>
    </message>
    <message>
        <source>Returns the absolute value of the number.</source>
        <translation>返回该数的绝对值。</translation>
    </message>
    <message>
        <source>Determines the sign of a number.</source>
        <translation>确定一个数的符号。</translation>
    </message>
    <message>
        <source>Rounds a number down to the next lowest integer.</source>
        <translation>将一个数向下舍入到最接近的整数。</translation>
    </message>
    <message>
        <source>Returns the integer part of the number.</source>
        <translation>返回该数的整数部分。</translation>
    </message>
    <message>
        <source>Returns the square of a number.</source>
        <translation>返回一个数的平方。</translation>
    </message>
    <message>
        <source>Returns the positive square root of a number.</source>
        <translation>返回一个数的正平方根。</translation>
    </message>
    <message>
        <source>Returns e raised to the power of number.</source>
        <translation>返回 e 的该数次幂。</translation>
    </message>
    <message>
        <source>Returns the natural logarithm of a number.</source>
        <translation>返回一个数的自然对数。</translation>
    </message>
    <message>
        <source>Returns the logarithm of a number.</source>
        <translation>返回一个数的对数。</translation>
    </message>
    <message>
        <source>Returns a random number between in the range [0, abs(N)).</source>
        <translation>返回 [0, abs(N)) 范围内的随机数。</translation>
    </message>
    <message>
        <source>Returns the factorial of a number.</source>
        <translation>返回一个数的阶乘。</translation>
    </message>
    <message>
        <source>Returns the maximum of the arguments.</source>
        <translation>返回各参数中的最大值。</translation>
    </message>
    <message>
        <source>Returns the minimum of the arguments.</source>
        <translation>返回各参数中的最小值。</translation>
    </message>
    <message>
        <source>make Round Operation for N1 according to the appointed bits N2.</source>
        <translation>将 N1 舍入到 N2 位小数。</translation>
    </message>
    <message>
        <source>Returns the number of permutations for a given number of objects that can be selected from number objects.</source>
        <translation>返回从给定数目的对象中选取若干对象的排列数。</translation>
    </message>
    <message>
        <source>Returns the number of combinations for a given number of items.</source>
        <translation>返回给定数目项目的组合数。</translation>
    </message>
    <message>
        <source>Returns the average (arithmetic mean) of the arguments.</source>
        <translation>返回各参数的平均值（算术平均值）。</translation>
    </message>
    <message>
        <source>Returns the covariance of the numbers.</source>
        <translation>返回这些数的协方差。</translation>
    </message>
    <message>
        <source>Estimates standard deviation based on a sample.</source>
        <translation>基于样本估算标准偏差。</translation>
    </message>
    <message>
        <source>Returns the product of the arguments.</source>
        <translation>返回各参数的乘积。</translation>
    </message>
    <message>
        <source>Returns the sum of the arguments.</source>
        <translation>返回各参数的和。</translation>
    </message>
    <message>
        <source>Converts angles into radians.</source>
        <translation>将角度转换为弧度。</translation>
    </message>
    <message>
        <source>Converts radians into angles.</source>
        <translation>将弧度转换为角度。</translation>
    </message>
    <message>
        <source>1. This operator performs logical NOT on its argument.2. performs a bitwise logical NOT for its argument, taking each corresponding bit.</source>
        <translation>1. 此运算符对其参数执行逻辑非 (NOT) 运算。2. 对其参数的每一位执行按位逻辑非运算。</translation>
    </message>
    <message>
        <source>Returns the short format of the number.</source>
        <translation>返回该数的简短格式。</translation>
    </message>
    <message>
        <source>If exp=True then returns N1,else returns N2.</source>
        <translation>若 exp=True 则返回 N1，否则返回 N2。</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>三角函数</translation>
    </message>
    <message>
        <source>Mathematical</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>radians / degree</source>
        <translation>弧度 / 度</translation>
    </message>
    <message>
        <source>radians / grad</source>
        <translation>弧度 / 百分度</translation>
    </message>
    <message>
        <source>degrees / radian</source>
        <translation>度 / 弧度</translation>
    </message>
    <message>
        <source>degrees / grad</source>
        <translation>度 / 百分度</translation>
    </message>
    <message>
        <source>grads / degree</source>
        <translation>百分度 / 度</translation>
    </message>
    <message>
        <source>grads / radian</source>
        <translation>百分度 / 弧度</translation>
    </message>
    <message>
        <source>Gamma(Euler&apos;s Constant)</source>
        <translation>Gamma（欧拉常数）</translation>
    </message>
    <message>
        <source>Gravity Acceleration (m/s/s)</source>
        <translation>重力加速度 (m/s/s)</translation>
    </message>
    <message>
        <source>Speed of Light (m/s)</source>
        <translation>光速 (m/s)</translation>
    </message>
    <message>
        <source>Avogadro&apos;s Constant (1/mol)</source>
        <translation>阿伏伽德罗常数 (1/mol)</translation>
    </message>
    <message>
        <source>Elementary Charge (cols)</source>
        <translation>元电荷 (C)</translation>
    </message>
    <message>
        <source>Faraday&apos;s Constant (col/mol)</source>
        <translation>法拉第常数 (C/mol)</translation>
    </message>
    <message>
        <source>Gravitational Constant (m^3/kg/s/s)</source>
        <translation>万有引力常数 (m^3/kg/s/s)</translation>
    </message>
    <message>
        <source>Planck&apos;s Constant (j s)</source>
        <translation>普朗克常数 (J s)</translation>
    </message>
    <message>
        <source>Proton Mass Unit (kg)</source>
        <translation>质子质量 (kg)</translation>
    </message>
    <message>
        <source>Electron Mass Unit (kg)</source>
        <translation>电子质量 (kg)</translation>
    </message>
    <message>
        <source>Neutron Mass Unit (kg)</source>
        <translation>中子质量 (kg)</translation>
    </message>
    <message>
        <source>Atomic Mass Unit (kg)</source>
        <translation>原子质量单位 (kg)</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angles Constant:</source>
        <translation>角度常数：</translation>
    </message>
    <message>
        <source>Mathematical Constant:</source>
        <translation>数学常数：</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Physical Constant:</source>
        <translation>物理常数：</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System Constant:</source>
        <translation>系统常数：</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>函数：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and the licence and exit.</source>
        <translation>显示版本和许可证并退出。</translation>
    </message>
    <message>
        <source>Tallymarker, a desktop expression calculator.</source>
        <translation>Tallymarker，桌面表达式计算器。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE, are accepted too.</source>
        <translation>也接受 Qt 自身的选项，例如 -platform NAME、-display DISPLAY 和 -style STYLE。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Custom function %1(%2)</source>
        <translation>自定义函数 %1(%2)</translation>
    </message>
    <message>
        <source>Variable = %1</source>
        <translation>变量 = %1</translation>
    </message>
    <message>
        <source>Names that complete the word</source>
        <translation>可补全该词的名称</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 已存在。<byte value="xd"/>
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Syntax error in the expression!</source>
        <translation>表达式中有语法错误！</translation>
    </message>
    <message>
        <source>Brackets mismatch!</source>
        <translation>括号不匹配！</translation>
    </message>
    <message>
        <source>The expression is empty!</source>
        <translation>表达式为空！</translation>
    </message>
    <message>
        <source>There are some invalid identifiers in the expression!</source>
        <translation>表达式中有无效的标识符！</translation>
    </message>
    <message>
        <source>Undefined functions or the identifiers of the variables are invalid!</source>
        <translation>函数未定义或变量的标识符无效！</translation>
    </message>
    <message>
        <source>The parameters of the functions or operators are invalid!</source>
        <translation>函数或运算符的参数无效！</translation>
    </message>
    <message>
        <source>Overflow error!</source>
        <translation>溢出错误！</translation>
    </message>
    <message>
        <source>Can not redefine the system constants!</source>
        <translation>不能重新定义系统常数！</translation>
    </message>
    <message>
        <source>The identifier&apos;s name is invalid!</source>
        <translation>标识符的名称无效！</translation>
    </message>
    <message>
        <source>Redefine the custom functions!</source>
        <translation>重复定义自定义函数！</translation>
    </message>
    <message>
        <source>There are some recursion members in the custom functions!</source>
        <translation>自定义函数中存在递归成员！</translation>
    </message>
    <message>
        <source>Base number converting error!</source>
        <translation>进制转换错误！</translation>
    </message>
    <message>
        <source>Can not set value to functions!</source>
        <translation>不能给函数赋值！</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>Tallymarker Note Line</source>
        <translation>Tallymarker 注释行</translation>
    </message>
    <message>
        <source>Error:%1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Tallymarker Error Information</source>
        <translation>Tallymarker 错误信息</translation>
    </message>
    <message>
        <source>ErrNum:%1</source>
        <translation>错误号：%1</translation>
    </message>
    <message>
        <source>ErrInformation:%1</source>
        <translation>错误信息：%1</translation>
    </message>
</context>
<context>
    <name>Eval</name>
    <message>
        <source>usage: %1</source>
        <translation>用法: %1</translation>
    </message>
    <message>
        <source>print Error# and the error code instead of Error: and the error message</source>
        <translation>输出 Error# 和错误代码，而不是 Error: 和错误信息</translation>
    </message>
    <message>
        <source>round every operator and function result to N decimal places (0 to 22, ties to even); default: off, no rounding</source>
        <translation>将每个运算符和函数的结果舍入到 N 位小数（0 到 22，中间值取偶）；默认：off，不舍入</translation>
    </message>
    <message>
        <source>show results in binary ($B), octal ($O), decimal (the default) or hexadecimal ($H)</source>
        <translation>以二进制（$B）、八进制（$O）、十进制（默认）或十六进制（$H）显示结果</translation>
    </message>
    <message>
        <source>in the b, o and h views, show negative results as 32-bit two&apos;s complement: -1 as $HFFFFFFFF</source>
        <translation>在 b、o 和 h 视图中，以 32 位二进制补码显示负数结果：-1 显示为 $HFFFFFFFF</translation>
    </message>
    <message>
        <source>angles in degrees for sin, cos, tan, cot, sec and csc, and from arcsin to arccsc; default: radians</source>
        <translation>sin、cos、tan、cot、sec、csc 以及 arcsin 到 arccsc 的角度使用角度制；默认：弧度</translation>
    </message>
    <message>
        <source>how decimal results are written: automatic (the default) with an exponent below 1E-4 and from 10^N on (N the digits shown), fixed never, scientific always, engineering always and a multiple of 3</source>
        <translation>十进制结果的写法：automatic（默认）在小于 1E-4 和从 10^N 起（N 为显示的位数）使用指数，fixed 从不使用，scientific 总是使用，engineering 总是使用且为 3 的倍数</translation>
    </message>
    <message>
        <source>significant digits shown in decimal results, 1 to 15 (the default), rounded half away from zero; variables keep the full value</source>
        <translation>十进制结果中显示的有效位数，1 到 15（默认），四舍五入；变量保留完整的值</translation>
    </message>
    <message>
        <source>results up to eps (9.88131291682493E-14) as they are; by default they are 0</source>
        <translation>不超过 eps（9.88131291682493E-14）的结果按原样显示；默认为 0</translation>
    </message>
    <message>
        <source>load every *.cfd custom function document in DIR first; a document that cannot be read or is larger than 1 MiB is skipped with a message on standard error</source>
        <translation>先加载 DIR 中的每个 *.cfd 自定义函数文档；无法读取或大于 1 MiB 的文档将被跳过，并在标准错误输出上给出信息</translation>
    </message>
    <message>
        <source>no colours at the terminal; setting NO_COLOR to any value but the empty one does the same</source>
        <translation>在终端中不使用颜色；将 NO_COLOR 设为任何非空值效果相同</translation>
    </message>
    <message>
        <source>write Error: and the error messages of the result lines in the language of the other messages; by default they are English, for scripts</source>
        <translation>以其他信息所用的语言写出结果行中的 Error: 和错误信息；默认为英语，以便脚本使用</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>显示版本和许可证并退出</translation>
    </message>
    <message>
        <source>end the options; every later argument is an expression</source>
        <translation>选项结束；之后的每个参数都是表达式</translation>
    </message>
    <message>
        <source>Evaluates expressions with the Tallymarker calculator&apos;s engine and prints one result line for each.</source>
        <translation>使用 Tallymarker 计算器的引擎计算表达式，并为每个表达式输出一行结果。</translation>
    </message>
    <message>
        <source>Options (a value may also follow an equals sign, as in --round=2):</source>
        <translation>选项（值也可以写在等号之后，如 --round=2）：</translation>
    </message>
    <message>
        <source>Expressions come from the EXPR arguments or, when there are none, from standard input, one per line; variables keep their values from line to line. A line of only spaces is skipped; every other line prints one line: the result, or Error: and the error message. A line longer than the engine takes (32,767 characters) fails with Error:Overflow error!, however long it is.</source>
        <translation>表达式来自参数 EXPR，没有参数时来自标准输入，每行一个；变量的值在各行之间保留。只含空格的行会被跳过；其他每行输出一行：结果，或 Error: 和错误信息。超过引擎所能接受长度（32,767 个字符）的行，无论多长，都会得到 Error:Overflow error!。</translation>
    </message>
    <message>
        <source>With no EXPR, standard input a terminal and standard output or standard error one too, it asks for each line with a prompt: the line can be edited, Up and Down recall earlier lines, kept in $XDG_STATE_HOME/Tallymarker/eval_history (~/.local/state/... by default), and Tab completes the names of functions, constants and variables. Results and errors are in colour when standard output is a terminal. Ctrl+D leaves, with status 0 unless the output cannot be written.</source>
        <translation>没有 EXPR、标准输入是终端且标准输出或标准错误输出也是终端时，它会用提示符逐行询问：可以编辑该行，上下方向键调出以前的行（保存在 $XDG_STATE_HOME/Tallymarker/eval_history，默认为 ~/.local/state/...），Tab 键补全函数、常数和变量的名称。标准输出是终端时，结果和错误以彩色显示。按 Ctrl+D 退出，除非无法写出输出，否则状态为 0。</translation>
    </message>
    <message>
        <source>The messages and this help are in the language of the LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables where it has been translated (German, Japanese, Simplified Chinese).</source>
        <translation>信息和本帮助使用 LANGUAGE、LC_ALL、LC_MESSAGES 和 LANG 变量所指的语言（如有翻译：德语、日语、简体中文）。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every line succeeded, 1 when any line failed, 2 for a usage error, a --functions folder that cannot be read or a standard input that cannot be read at all, 3 when the output cannot be written, memory runs out or reading the standard input fails after some of it was read.</source>
        <translation>退出状态：所有行都成功时为 0，任一行失败时为 1，用法错误、--functions 文件夹无法读取或标准输入完全无法读取时为 2，无法写出输出、内存不足或在读取部分标准输入后读取失败时为 3。</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>无法写出输出：%1</translation>
    </message>
    <message>
        <source>--notation needs automatic, fixed, scientific or engineering</source>
        <translation>--notation 需要 automatic、fixed、scientific 或 engineering</translation>
    </message>
    <message>
        <source>--notation takes automatic, fixed, scientific or engineering</source>
        <translation>--notation 可取 automatic、fixed、scientific 或 engineering</translation>
    </message>
    <message>
        <source>--digits needs N (1 to 15)</source>
        <translation>--digits 需要 N（1 到 15）</translation>
    </message>
    <message>
        <source>--digits takes a number from 1 to 15</source>
        <translation>--digits 可取 1 到 15 的数</translation>
    </message>
    <message>
        <source>--round needs N (0 to 22) or off</source>
        <translation>--round 需要 N（0 到 22）或 off</translation>
    </message>
    <message>
        <source>--round takes a number from 0 to 22, or off</source>
        <translation>--round 可取 0 到 22 的数或 off</translation>
    </message>
    <message>
        <source>--base needs b, o, d or h</source>
        <translation>--base 需要 b、o、d 或 h</translation>
    </message>
    <message>
        <source>--base takes b, o, d or h</source>
        <translation>--base 可取 b、o、d 或 h</translation>
    </message>
    <message>
        <source>--functions needs a folder</source>
        <translation>--functions 需要一个文件夹</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>cannot read the custom functions in %1</source>
        <translation>无法读取 %1 中的自定义函数</translation>
    </message>
    <message>
        <source>skipped %1: it cannot be read or is larger than 1 MiB</source>
        <translation>已跳过 %1：无法读取或大于 1 MiB</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>cannot read the input: %1</source>
        <translation>无法读取输入：%1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>cannot write the history %1: %2; it is not kept</source>
        <translation>无法写入历史记录 %1：%2；历史记录不会保留</translation>
    </message>
    <message>
        <source>there is no home folder for the history; it is not kept</source>
        <translation>没有用于历史记录的主文件夹；历史记录不会保留</translation>
    </message>
    <message>
        <source>cannot read the history %1: %2; it is not kept</source>
        <translation>无法读取历史记录 %1：%2；历史记录不会保留</translation>
    </message>
    <message>
        <source>cannot make the folder for the history %1: %2; it is not kept</source>
        <translation>无法创建历史记录 %1 的文件夹：%2；历史记录不会保留</translation>
    </message>
    <message>
        <source>cannot use GNU Readline: %1</source>
        <translation>无法使用 GNU Readline：%1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Colour the input</source>
        <translation>为输入着色</translation>
    </message>
    <message>
        <source>Numbers, operators, functions, variables and constants each in a colour</source>
        <translation>数字、运算符、函数、变量和常数各用一种颜色</translation>
    </message>
    <message>
        <source>Match brackets</source>
        <translation>匹配括号</translation>
    </message>
    <message>
        <source>Marks the bracket beside the cursor and its partner</source>
        <translation>标出光标旁的括号及与其配对的括号</translation>
    </message>
    <message>
        <source>Complete names</source>
        <translation>补全名称</translation>
    </message>
    <message>
        <source>Offers matching names after two letters; Ctrl+Space at once</source>
        <translation>输入两个字母后提供匹配的名称；按 Ctrl+空格 立即提供</translation>
    </message>
    <message>
        <source>Answer before Enter</source>
        <translation>按回车前显示结果</translation>
    </message>
    <message>
        <source>Shows the answer of the line as it stands, changing nothing</source>
        <translation>显示当前这一行的结果，不做任何更改</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>undefined</source>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>QuickReference</name>
    <message>
        <source>These operators compare their first argument to their second argument to test the validity of the specified relationship.</source>
        <translation>这些运算符将第一个参数与第二个参数进行比较，检验指定的关系是否成立。</translation>
    </message>
    <message>
        <source>1. The addition operator performs the standard arithmetical addition. 2. The unar plus always results to its argument and it is supplied only for symmetry.</source>
        <translation>1. 加法运算符执行标准的算术加法。2. 一元加号总是得到其参数本身，仅为对称而提供。</translation>
    </message>
    <message>
        <source>1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus operator changes the sign of its numeric argument.</source>
        <translation>1. 减法运算符执行标准的算术减法。2. 一元减号改变其数值参数的符号。</translation>
    </message>
    <message>
        <source>The multiplication perator perform the standard arithmetical multiplication.</source>
        <translation>乘法运算符执行标准的算术乘法。</translation>
    </message>
    <message>
        <source>The division operator perform the standard arithmetical division.</source>
        <translation>除法运算符执行标准的算术除法。</translation>
    </message>
    <message>
        <source>The power operator returns the value of its argument raised to the power of its argument.</source>
        <translation>幂运算符返回第一个参数的第二个参数次幂。</translation>
    </message>
    <message>
        <source>Return the integer part of (N1/N2).</source>
        <translation>返回 (N1/N2) 的整数部分。</translation>
    </message>
    <message>
        <source>Return the modulus of (N1/N2).</source>
        <translation>返回 (N1/N2) 的余数。</translation>
    </message>
    <message>
        <source>Let the value N to the variable named varName.</source>
        <translation>将值 N 赋给名为 varName 的变量。</translation>
    </message>
    <message>
        <source>This operator performs logical AND on its arguments.</source>
        <translation>此运算符对其参数执行逻辑与运算。</translation>
    </message>
    <message>
        <source>This operator performs logical OR on its arguments.</source>
        <translation>此运算符对其参数执行逻辑或运算。</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive OR on its arguments.</source>
        <translation>此运算符对其参数执行逻辑异或运算。</translation>
    </message>
    <message>
        <source>This operator performs logical Equivalence on its arguments.</source>
        <translation>此运算符对其参数执行逻辑等价运算。</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive Implication on its arguments.</source>
        <translation>此运算符对其参数执行逻辑蕴含运算。</translation>
    </message>
    <message>
        <source>The percentage operator gives a convenient way to state percentage values in formulas.</source>
        <translation>百分号运算符便于在公式中表示百分比值。</translation>
    </message>
    <message>
        <source>The comma operator is like the C language comma operator.It returns the last value of list, i.e. Nm.</source>
        <translation>逗号运算符与 C 语言的逗号运算符类似。它返回列表的最后一个值，即 Nm。</translation>
    </message>
    <message>
        <source>Left bracket.</source>
        <translation>左括号。</translation>
    </message>
    <message>
        <source>Right bracket.</source>
        <translation>右括号。</translation>
    </message>
    <message>
        <source>Single quotation marks, give the note-line of the expression. The part after it will be see as the note. </source>
        <translation>单引号标出表达式的注释行，其后的部分被视为注释。</translation>
    </message>
    <message>
        <source>Radix point.</source>
        <translation>小数点。</translation>
    </message>
    <message>
        <source>Numbers.</source>
        <translation>数字。</translation>
    </message>
    <message>
        <source>Scientific notation character.</source>
        <translation>科学记数法字符。</translation>
    </message>
    <message>
        <source>System Constants.</source>
        <translation>系统常数。</translation>
    </message>
    <message>
        <source>Insert Object:</source>
        <translation>插入对象：</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>快速参考</translation>
    </message>
    <message>
        <source>Tallymarker Built-In Functions.</source>
        <translation>Tallymarker 内置函数。</translation>
    </message>
    <message>
        <source>Expression list item.</source>
        <translation>表达式列表项。</translation>
    </message>
    <message>
        <source>The last answer.</source>
        <translation>上次结果。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is not a regular file. Tallymarker starts with the default settings and keeps no change to them.</source>
        <translation>设置文件 %1 不是普通文件。Tallymarker 将以默认设置启动，且不保存对设置的更改。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This application is running in the memory!Do you want to load another one?</source>
        <translation>此程序已在运行！要再启动一个吗？</translation>
    </message>
    <message>
        <source>Unknown Error! ErrorNumber:%1</source>
        <translation>未知错误！错误号：%1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymarker is still running in the tray; use Exit to quit</source>
        <translation>Tallymarker 仍在托盘中运行；要退出请使用“退出”</translation>
    </message>
</context>
<context>
    <name>names::CustomFunctionManager</name>
    <message>
        <source>Plot the selected custom function of one parameter</source>
        <translation>绘制所选的单参数自定义函数</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Error Information</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Some errors occurred when Saving the Custom Function!</source>
        <translation>保存自定义函数时出错！</translation>
    </message>
    <message>
        <source>Really don&apos;t save the changed information?</source>
        <translation>确实不保存已更改的信息吗？</translation>
    </message>
    <message>
        <source>The Expression List can not be Empty or only Note Line!</source>
        <translation>表达式列表不能为空，也不能只有注释行！</translation>
    </message>
    <message>
        <source>Some errors occurred when Loading the Custom Function!</source>
        <translation>加载自定义函数时出错！</translation>
    </message>
    <message>
        <source>CustomFunction</source>
        <translation>自定义函数</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>自定义函数管理器</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>函数名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Custom functions</source>
        <translation>自定义函数</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隐藏详细信息</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Insert to Input Area</source>
        <translation>插入到输入区</translation>
    </message>
    <message>
        <source>Insert the selected custom function to Input Area</source>
        <translation>将所选自定义函数插入到输入区</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Create new custom function</source>
        <translation>新建自定义函数</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit the selected custom function</source>
        <translation>编辑所选自定义函数</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the selected custom function</source>
        <translation>删除所选自定义函数</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Function Name:</source>
        <translation>函数名：</translation>
    </message>
    <message>
        <source>Parameter List</source>
        <translation>参数列表</translation>
    </message>
    <message>
        <source>Parameter List (Splited by comma):</source>
        <translation>参数列表（以逗号分隔）：</translation>
    </message>
    <message>
        <source>Expression List</source>
        <translation>表达式列表</translation>
    </message>
    <message>
        <source>Expression List (The function&apos;s return value is the last expression&apos;s value):</source>
        <translation>表达式列表（函数的返回值为最后一个表达式的值）：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The Function Name and the Expression List can not be empty!</source>
        <translation>函数名和表达式列表不能为空！</translation>
    </message>
    <message>
        <source>Some errors occurred when removing the Custom Function!</source>
        <translation>删除自定义函数时出错！</translation>
    </message>
    <message>
        <source>Really removing the selected custom function: %1 ?</source>
        <translation>确实要删除所选自定义函数 %1 吗？</translation>
    </message>
</context>
<context>
    <name>names::VariableListWindow</name>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert the variable to the expression</source>
        <translation>将变量插入表达式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the Variable List</source>
        <translation>清除变量列表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close the Variable List</source>
        <translation>关闭变量列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>变量列表</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Double Click will insert the selected variable to Input Area</source>
        <translation>双击可将所选变量插入到输入区</translation>
    </message>
    <message>
        <source>Variable buttons</source>
        <translation>变量列表按钮</translation>
    </message>
    <message>
        <source>Really clear the variable list?</source>
        <translation>确实要清除变量列表吗？</translation>
    </message>
</context>
<context>
    <name>plot::PlotCanvas</name>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>plot::PlotWindow</name>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>New curve</source>
        <translation>新曲线</translation>
    </message>
    <message>
        <source>An expression in x</source>
        <translation>关于 x 的表达式</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x 起点</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x 终点</translation>
    </message>
    <message>
        <source>Aut&amp;omatic</source>
        <translation>自动(&amp;O)</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y 起点</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y 终点</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>适应(&amp;F)</translation>
    </message>
    <message>
        <source>The y range from the curves&apos; values</source>
        <translation>由曲线的值确定的 y 范围</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Table...</source>
        <translation>保存表格(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>导出图片(&amp;E)...</translation>
    </message>
    <message>
        <source>C&amp;urves (double-click to edit):</source>
        <translation>曲线（双击编辑）(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>&amp;y:</source>
        <translation>&amp;y:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>步长(&amp;T)：</translation>
    </message>
    <message>
        <source>Text files|*.txt</source>
        <translation>文本文件|*.txt</translation>
    </message>
    <message>
        <source>The table could not be saved to %1.</source>
        <translation>无法将表格保存到 %1。</translation>
    </message>
    <message>
        <source>PNG pictures|*.png</source>
        <translation>PNG 图片|*.png</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
</context>
<context>
    <name>shell::AboutWindow</name>
    <message>
        <source>About Tallymarker</source>
        <translation>关于 Tallymarker</translation>
    </message>
    <message>
        <source>The Enhanced Expression Calculator - Make Work Easy</source>
        <translation>增强型表达式计算器 - 让工作更轻松</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to use PembrookSoft :&gt;</source>
        <translation>欢迎使用 PembrookSoft :&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Developed by:</source>
        <translation>开发者：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Bug Report::</source>
        <translation>错误报告：</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Tallymarker is free software under the GNU GPL, version 3 or later.</source>
        <translation>Tallymarker 是依据 GNU GPL 第 3 版或更高版本发布的自由软件。</translation>
    </message>
</context>
<context>
    <name>shell::DesktopLinks</name>
    <message>
        <source>The address %1 is not a web address!</source>
        <translation>地址 %1 不是网址！</translation>
    </message>
    <message>
        <source>Can not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
</context>
<context>
    <name>shell::OnlineServices</name>
    <message>
        <source>No keyring is available: Tallymarker keeps the password only until it ends.</source>
        <translation>没有可用的密钥环：Tallymarker 仅在退出前保留密码。</translation>
    </message>
    <message>
        <source>Can not find the file %1</source>
        <translation>找不到文件 %1</translation>
    </message>
    <message>
        <source>Can not find the Readme file %1</source>
        <translation>找不到自述文件 %1</translation>
    </message>
</context>
<context>
    <name>shell::OptionsWindow</name>
    <message>
        <source>&amp;Notation:</source>
        <translation>记数法(&amp;N)：</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>定点</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>科学记数法</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>工程记数法</translation>
    </message>
    <message>
        <source>How decimal answers are written: automatic uses an exponent below 1E-4 and from 10 to the power of the digits shown on; fixed never; scientific always; engineering always, a multiple of three</source>
        <translation>十进制结果的写法：自动在小于 1E-4 以及自 10 的显示位数次方起使用指数；定点从不使用；科学记数法始终使用；工程记数法始终使用，且指数为三的倍数</translation>
    </message>
    <message>
        <source>Significant &amp;digits shown:</source>
        <translation>显示的有效数字(&amp;D)：</translation>
    </message>
    <message>
        <source>Significant digits shown</source>
        <translation>显示的有效数字</translation>
    </message>
    <message>
        <source>Decimal answers show at most this many digits; the value kept for the next evaluation, the lists and Ctrl+Shift+C keep them all</source>
        <translation>十进制结果最多显示这么多位；留给下次计算的值、列表和 Ctrl+Shift+C 保留全部位数</translation>
    </message>
    <message>
        <source>Decimal &amp;groups:</source>
        <translation>十进制分组(&amp;G)：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Thin space</source>
        <translation>窄空格</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>区域设置</translation>
    </message>
    <message>
        <source>Gaps between the thousands of a decimal answer in the display; what is copied, saved and inserted has none</source>
        <translation>显示区中十进制结果每三位之间的间隔；复制、保存和插入的内容不含间隔</translation>
    </message>
    <message>
        <source>&amp;Binary and hex groups:</source>
        <translation>二进制和十六进制分组(&amp;B)：</translation>
    </message>
    <message>
        <source>Nibbles</source>
        <translation>半字节</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Gaps in the binary view after every 4 (nibbles) or 8 (bytes) digits, and in the hexadecimal view after every byte; what is copied, saved and inserted has none</source>
        <translation>二进制视图中每 4 位（半字节）或 8 位（字节）后、十六进制视图中每个字节后的间隔；复制、保存和插入的内容不含间隔</translation>
    </message>
    <message>
        <source>Show results up to eps as 0</source>
        <translation>将不超过 eps 的结果显示为 0</translation>
    </message>
    <message>
        <source>A result whose magnitude is at most eps (9.88131291682493E-14) is 0, from the next evaluation on</source>
        <translation>绝对值不超过 eps（9.88131291682493E-14）的结果从下次计算起为 0</translation>
    </message>
    <message>
        <source>Programmer&apos;s line in the B, O and H views</source>
        <translation>在 B、O、H 视图中显示程序员行</translation>
    </message>
    <message>
        <source>Under the display: the answer&apos;s 32 bits, each one a button that flips it, and the pattern read as a signed and as an unsigned number</source>
        <translation>在显示区下方：结果的 32 个位，每位都是一个可翻转它的按钮，以及按有符号数和无符号数读取的该位模式</translation>
    </message>
    <message>
        <source>Speak answers</source>
        <translation>朗读结果</translation>
    </message>
    <message>
        <source>A screen reader reads each answer, or what went wrong, after Enter (Ctrl+R reads it again)</source>
        <translation>按 Enter 后，屏幕阅读器朗读每个结果或出错信息 (Ctrl+R 再次朗读)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>sin, cos, tan, cot, sec, csc and their inverses take and give degrees, not radians</source>
        <translation>sin、cos、tan、cot、sec、csc 及其反函数以角度而非弧度接收和返回值</translation>
    </message>
    <message>
        <source>Proxy Options</source>
        <translation>代理选项</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>代理：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Keep the session between starts</source>
        <translation>在两次启动之间保留会话</translation>
    </message>
    <message>
        <source>The port must be a number from 0 to 65535!</source>
        <translation>端口必须是 0 到 65535 之间的数字！</translation>
    </message>
    <message>
        <source>Type and show &quot;,&quot; as the decimal point and &quot;;&quot; between arguments and list items, as in hyp(1,5; 2); saved lists and the session keep &quot;.&quot; and &quot;,&quot;</source>
        <translation>输入和显示时以 &quot;,&quot; 作小数点，以 &quot;;&quot; 分隔参数和列表项，例如 hyp(1,5; 2)；保存的列表和会话仍使用 &quot;.&quot; 和 &quot;,&quot;</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>The language of the texts; System follows the desktop&apos;s</source>
        <translation>界面文字的语言；系统表示跟随桌面的语言</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>更改的语言将在下次启动时生效。</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>小数逗号</translation>
    </message>
</context>
<context>
    <name>shell::SessionKeeper</name>
    <message>
        <source>the folder belongs to another user or others may write to it</source>
        <translation>该文件夹属于其他用户，或其他人可以写入</translation>
    </message>
    <message>
        <source>a symbolic link is in the file&apos;s place, and it is not followed</source>
        <translation>文件的位置上是一个符号链接，不会跟随它</translation>
    </message>
    <message>
        <source>The session cannot be kept in %1: %2. The calculator goes on working; the lists will not be there at the next start.</source>
        <translation>无法将会话保存在 %1 中：%2。计算器会继续工作；下次启动时列表将不会出现。</translation>
    </message>
    <message>
        <source>The kept session was damaged; what could be read of it was restored.</source>
        <translation>保存的会话已损坏；已恢复其中可读取的部分。</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation>损坏的文件已保留为 %1。</translation>
    </message>
    <message>
        <source>One line could not be read and was left out.</source>
        <translation>有一行无法读取，已略去。</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were left out.</source>
        <translation>有 %1 行无法读取，已略去。</translation>
    </message>
</context>
<context>
    <name>shell::VersionChecker</name>
    <message>
        <source>The port must be a number from 0 to 65535!<byte value="xd"/>
Tallymarker does not connect without the proxy it is set to use.</source>
        <translation>端口必须是 0 到 65535 之间的数字！<byte value="xd"/>
Tallymarker 不会绕过设定的代理进行连接。</translation>
    </message>
    <message>
        <source>Some errors occurred when Tallymarker connected Internet!</source>
        <translation>Tallymarker 连接互联网时出错！</translation>
    </message>
    <message>
        <source>This is the lastest version of Tallymarker!</source>
        <translation>这是 Tallymarker 的最新版本！</translation>
    </message>
    <message>
        <source>Can not get the information of the version!</source>
        <translation>无法获取版本信息！</translation>
    </message>
    <message>
        <source>The latest version of Tallymarker is [%1]<byte value="xd"/>
Upgrade to the latest version now?</source>
        <translation>Tallymarker 的最新版本是 [%1]<byte value="xd"/>
现在升级到最新版本吗？</translation>
    </message>
    <message>
        <source>Find new version</source>
        <translation>查找新版本</translation>
    </message>
</context>
<context>
    <name>ui::ControlStrip</name>
    <message>
        <source>Rounds nothing. A choice of 0 to 22 rounds the result of every operator and function to that many decimal places.</source>
        <translation>不舍入。选择 0 到 22 会将每个运算符和函数的结果舍入到该小数位数。</translation>
    </message>
    <message>
        <source>Rounds the result of every operator and function to this many decimal places.</source>
        <translation>将每个运算符和函数的结果舍入到这么多小数位。</translation>
    </message>
    <message>
        <source>Expression List</source>
        <translation>表达式列表</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>变量列表</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>自定义函数管理器</translation>
    </message>
    <message>
        <source>Input Panel</source>
        <translation>输入面板</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Control strip</source>
        <translation>控制栏</translation>
    </message>
    <message>
        <source>Auto Round</source>
        <translation>自动舍入</translation>
    </message>
    <message>
        <source>Clear Input Expression</source>
        <translation>清除输入的表达式</translation>
    </message>
    <message>
        <source>Clear others...</source>
        <translation>清除其他...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>信息...</translation>
    </message>
    <message>
        <source>Help for Tallymarker</source>
        <translation>Tallymarker 帮助</translation>
    </message>
    <message>
        <source>Close Tallymarker</source>
        <translation>关闭 Tallymarker</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1 (this window system keeps no window on top)</source>
        <translation>%1（此窗口系统不支持窗口置顶）</translation>
    </message>
    <message>
        <source>Auto Round Operation according to the appointed bits - [%1]</source>
        <translation>按指定位数自动舍入 - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ExpressionListPanel</name>
    <message>
        <source>Insert the selected expression to Input Area</source>
        <translation>将所选表达式插入输入区</translation>
    </message>
    <message>
        <source>Clear the Expression List</source>
        <translation>清除表达式列表</translation>
    </message>
    <message>
        <source>Copy the selected item to clipboard</source>
        <translation>将所选项复制到剪贴板</translation>
    </message>
    <message>
        <source>Save the Expression List to file...</source>
        <translation>将表达式列表保存到文件...</translation>
    </message>
    <message>
        <source>Unknown error occurred!</source>
        <translation>发生未知错误！</translation>
    </message>
    <message>
        <source>Expression list panel</source>
        <translation>表达式列表面板</translation>
    </message>
    <message>
        <source>Expression list</source>
        <translation>表达式列表</translation>
    </message>
    <message>
        <source>Double Click will copy the selected expression to Input Area</source>
        <translation>双击将所选表达式复制到输入区</translation>
    </message>
    <message>
        <source>Really clear the expression list?</source>
        <translation>确实要清除表达式列表吗？</translation>
    </message>
    <message>
        <source>Tallymarker Expression Text</source>
        <translation>Tallymarker 表达式文本</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Tallymarker Help</source>
        <translation>Tallymarker 帮助</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>帮助文档</translation>
    </message>
    <message>
        <source>Find in the help</source>
        <translation>在帮助中查找</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find result</source>
        <translation>查找结果</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find next (F3)</source>
        <translation>查找下一个 (F3)</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Find previous (Shift+F3)</source>
        <translation>查找上一个 (Shift+F3)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>ui::InputLine</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Input Area - Please input expression here</source>
        <translation>输入区 - 请在此输入表达式</translation>
    </message>
</context>
<context>
    <name>ui::InputPanel</name>
    <message>
        <source>Input panel</source>
        <translation>输入面板</translation>
    </message>
    <message>
        <source>Function keys frame</source>
        <translation>函数键框</translation>
    </message>
    <message>
        <source>Digit keys frame</source>
        <translation>数字键框</translation>
    </message>
    <message>
        <source>Operator keys frame</source>
        <translation>运算符键框</translation>
    </message>
    <message>
        <source>Quick reference frame</source>
        <translation>快速参考框</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>函数键</translation>
    </message>
    <message>
        <source>Digit keys</source>
        <translation>数字键</translation>
    </message>
    <message>
        <source>Operator keys</source>
        <translation>运算符键</translation>
    </message>
    <message>
        <source>Consts</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>Built-In Functions</source>
        <translation>内置函数</translation>
    </message>
    <message>
        <source>Custom Functions</source>
        <translation>自定义函数</translation>
    </message>
    <message>
        <source>More&gt;&gt;</source>
        <translation>更多&gt;&gt;</translation>
    </message>
    <message>
        <source>Result List</source>
        <translation>结果列表</translation>
    </message>
    <message>
        <source>Hide Quick Reference</source>
        <translation>隐藏快速参考</translation>
    </message>
    <message>
        <source>Show Quick Reference</source>
        <translation>显示快速参考</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>快速参考</translation>
    </message>
</context>
<context>
    <name>ui::KeptLists</name>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message numerus="yes">
        <source>Evaluate the %n pasted lines one after another?</source>
        <translation>
            <numerusform>要依次计算粘贴的 %n 行吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The input area holds at most %1 characters; the rest of the pasted text was left out.</source>
        <translation>输入区最多容纳 %1 个字符；粘贴文本的其余部分已略去。</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Show/Hide Tallymarker</source>
        <translation>显示/隐藏 Tallymarker</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>变量列表</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>自定义函数管理器</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>绘图...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Clear others</source>
        <translation>清除其他</translation>
    </message>
    <message>
        <source>Clear Expression List</source>
        <translation>清除表达式列表</translation>
    </message>
    <message>
        <source>Clear Variables List</source>
        <translation>清除变量列表</translation>
    </message>
    <message>
        <source>Clear History List</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Calculator panels</source>
        <translation>计算器各面板</translation>
    </message>
    <message>
        <source>Calculator panel</source>
        <translation>计算器面板</translation>
    </message>
    <message>
        <source>Input Area</source>
        <translation>输入区</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>计算表达式</translation>
    </message>
    <message>
        <source>Control strip frame</source>
        <translation>控制栏框</translation>
    </message>
    <message>
        <source>State strip</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>Really clear all the information, including Input Area, Expression List, Variable List and Input History?</source>
        <translation>确实要清除所有信息（包括输入区、表达式列表、变量列表和输入历史记录）吗？</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; 用于分隔列表项，其值为最后一项。如需小数逗号：选项 &gt; 小数逗号。</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; 用于分隔列表项，其值为最后一项。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>自述文件</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>建议新功能</translation>
    </message>
    <message>
        <source>Tallymarker Home Page</source>
        <translation>Tallymarker 主页</translation>
    </message>
    <message>
        <source>Check New</source>
        <translation>检查新版本</translation>
    </message>
</context>
<context>
    <name>ui::NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Notice text</source>
        <translation>提示文本</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>关闭提示</translation>
    </message>
</context>
<context>
    <name>ui::ProgrammerLine</name>
    <message>
        <source>Signed: %1</source>
        <translation>有符号：%1</translation>
    </message>
    <message>
        <source>Unsigned: %1</source>
        <translation>无符号：%1</translation>
    </message>
    <message>
        <source>Programmer&apos;s line</source>
        <translation>程序员行</translation>
    </message>
    <message>
        <source>bits %1 to %2</source>
        <translation>第 %1 到 %2 位</translation>
    </message>
    <message>
        <source>Bits %1 to %2</source>
        <translation>第 %1 到 %2 位</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>第 %1 位</translation>
    </message>
    <message>
        <source>Bit %1: click to flip it; the new pattern goes to the input area</source>
        <translation>第 %1 位：单击可翻转；新的位模式进入输入区</translation>
    </message>
    <message>
        <source>Signed reading</source>
        <translation>有符号读数</translation>
    </message>
    <message>
        <source>Unsigned reading</source>
        <translation>无符号读数</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>ui::ResultDisplay</name>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>HEXadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Format Negative</source>
        <translation>格式化负数</translation>
    </message>
    <message>
        <source>Result display</source>
        <translation>结果显示区</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus</source>
        <translation>在二进制、八进制和十六进制模式下格式化负数，以去掉负号</translation>
    </message>
    <message>
        <source>Last Ans</source>
        <translation>上次 Ans</translation>
    </message>
    <message>
        <source>The last answer</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>Angles in degrees: sin, cos, tan, cot, sec, csc and their inverses</source>
        <translation>角度制：sin、cos、tan、cot、sec、csc 及其反函数</translation>
    </message>
    <message>
        <source>Copy the result to Clipboard</source>
        <translation>将结果复制到剪贴板</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <source>Error occurred! - [%1]</source>
        <translation>发生错误！- [%1]</translation>
    </message>
    <message>
        <source>The last answer - [%1]</source>
        <translation>上次结果 - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ResultListMenu</name>
    <message>
        <source>Clear Result List</source>
        <translation>清除结果列表</translation>
    </message>
</context>
</TS>
