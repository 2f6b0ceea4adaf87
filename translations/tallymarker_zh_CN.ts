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
        <source>Decimal comma in typing and display</source>
        <translation>输入和显示使用小数逗号</translation>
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
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; 用于分隔列表项，其值为最后一项。如需小数逗号：选项 &gt; 输入和显示使用小数逗号。</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; 用于分隔列表项，其值为最后一项。</translation>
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
</TS>
