<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Application</name>
    <message>
        <source>The custom functions are now kept in %1. The old folder %2 held documents whose names were taken there already; both were kept, the moved ones renamed:
%3</source>
        <translation>ユーザー定義関数は %1 に保存されるようになりました。古いフォルダー %2 には移動先で既に使われている名前の文書があったため、両方を残し、移動したものの名前を変更しました:
%3</translation>
    </message>
    <message>
        <source>Neither the runtime folder nor the state folder can hold the lock that keeps a second Tallymarker from writing the same session: this session is not kept.</source>
        <translation>ランタイムフォルダーにも状態フォルダーにも、2 つ目の Tallymarker が同じセッションを書き込まないようにするロックを置けません。このセッションは保存されません。</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Returns the sine of the given angle.</source>
        <translation>指定した角度の正弦を返します。</translation>
    </message>
    <message>
        <source>Returns the cosine of the given angle.</source>
        <translation>指定した角度の余弦を返します。</translation>
    </message>
    <message>
        <source>Returns the tangent of the given angle.</source>
        <translation>指定した角度の正接を返します。</translation>
    </message>
    <message>
        <source>Returns the cotangent of the given angle.</source>
        <translation>指定した角度の余接を返します。</translation>
    </message>
    <message>
        <source>Returns the arcsine of a number.</source>
        <translation>数値の逆正弦を返します。</translation>
    </message>
    <message>
        <source>Returns the arccosine of a number.</source>
        <translation>数値の逆余弦を返します。</translation>
    </message>
    <message>
        <source>Returns the arctangent of a number.</source>
        <translation>数値の逆正接を返します。</translation>
    </message>
    <message>
        <source>Returns the arccotangent of a number.</source>
        <translation>数値の逆余接を返します。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic sine of a number.</source>
        <translation>数値の双曲線正弦を返します。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic cosine of a number.</source>
        <translation>数値の双曲線余弦を返します。</translation>
    </message>
    <message>
        <source>Returns the hyperbolic tangent of a number</source>
        <translation>数値の双曲線正接を返します。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic sine of a number.</source>
        <translation>数値の逆双曲線正弦を返します。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic cosine of a number.</source>
        <translation>数値の逆双曲線余弦を返します。</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic tangent of a number.</source>
        <translation>数値の逆双曲線正接を返します。</translation>
    </message>
    <message>
        <source>Returns the secant of the given angle.</source>
        <translation>指定した角度の正割を返します。</translation>
    </message>
    <message>
        <source>Returns the cosecant of the given angle.</source>
        <translation>指定した角度の余割を返します。</translation>
    </message>
    <message>
        <source>Returns the arcsecant of a number.</source>
        <translation>数値の逆正割を返します。</translation>
    </message>
    <message>
        <source>Returns the arc cosecant of a number.</source>
        <translation>数値の逆余割を返します。</translation>
    </message>
    <message>
        <source>Returns the absolute value of the number.</source>
        <translation>数値の絶対値を返します。</translation>
    </message>
    <message>
        <source>Determines the sign of a number.</source>
        <translation>数値の符号を判定します。</translation>
    </message>
    <message>
        <source>Rounds a number down to the next lowest integer.</source>
        <translation>数値を、それ以下で最大の整数に切り捨てます。</translation>
    </message>
    <message>
        <source>Returns the integer part of the number.</source>
        <translation>数値の整数部分を返します。</translation>
    </message>
    <message>
        <source>Returns the square of a number.</source>
        <translation>数値の 2 乗を返します。</translation>
    </message>
    <message>
        <source>Returns the positive square root of a number.</source>
        <translation>数値の正の平方根を返します。</translation>
    </message>
    <message>
        <source>Returns e raised to the power of number.</source>
        <translation>e の数値乗を返します。</translation>
    </message>
    <message>
        <source>Returns the natural logarithm of a number.</source>
        <translation>数値の自然対数を返します。</translation>
    </message>
    <message>
        <source>Returns the logarithm of a number.</source>
        <translation>数値の対数を返します。</translation>
    </message>
    <message>
        <source>Returns a random number between in the range [0, abs(N)).</source>
        <translation>[0, abs(N)) の範囲の乱数を返します。</translation>
    </message>
    <message>
        <source>Returns the factorial of a number.</source>
        <translation>数値の階乗を返します。</translation>
    </message>
    <message>
        <source>Returns the maximum of the arguments.</source>
        <translation>引数の最大値を返します。</translation>
    </message>
    <message>
        <source>Returns the minimum of the arguments.</source>
        <translation>引数の最小値を返します。</translation>
    </message>
    <message>
        <source>make Round Operation for N1 according to the appointed bits N2.</source>
        <translation>N1 を小数点以下 N2 桁に丸めます。</translation>
    </message>
    <message>
        <source>Returns the number of permutations for a given number of objects that can be selected from number objects.</source>
        <translation>指定した個数の対象から選べる順列の数を返します。</translation>
    </message>
    <message>
        <source>Returns the number of combinations for a given number of items.</source>
        <translation>指定した個数の項目の組み合わせの数を返します。</translation>
    </message>
    <message>
        <source>Returns the average (arithmetic mean) of the arguments.</source>
        <translation>引数の平均 (算術平均) を返します。</translation>
    </message>
    <message>
        <source>Returns the covariance of the numbers.</source>
        <translation>数値の共分散を返します。</translation>
    </message>
    <message>
        <source>Estimates standard deviation based on a sample.</source>
        <translation>標本に基づいて標準偏差を推定します。</translation>
    </message>
    <message>
        <source>Returns the product of the arguments.</source>
        <translation>引数の積を返します。</translation>
    </message>
    <message>
        <source>Returns the sum of the arguments.</source>
        <translation>引数の和を返します。</translation>
    </message>
    <message>
        <source>Converts angles into radians.</source>
        <translation>度をラジアンに変換します。</translation>
    </message>
    <message>
        <source>Converts radians into angles.</source>
        <translation>ラジアンを度に変換します。</translation>
    </message>
    <message>
        <source>1. This operator performs logical NOT on its argument.2. performs a bitwise logical NOT for its argument, taking each corresponding bit.</source>
        <translation>1. この演算子は引数の論理否定 (NOT) を求めます。2. 引数の各ビットについて、ビットごとの論理否定を求めます。</translation>
    </message>
    <message>
        <source>Returns the short format of the number.</source>
        <translation>数値の短い形式を返します。</translation>
    </message>
    <message>
        <source>If exp=True then returns N1,else returns N2.</source>
        <translation>exp=True なら N1 を、そうでなければ N2 を返します。</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>三角関数</translation>
    </message>
    <message>
        <source>Mathematical</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>radians / degree</source>
        <translation>ラジアン / 度</translation>
    </message>
    <message>
        <source>radians / grad</source>
        <translation>ラジアン / グラード</translation>
    </message>
    <message>
        <source>degrees / radian</source>
        <translation>度 / ラジアン</translation>
    </message>
    <message>
        <source>degrees / grad</source>
        <translation>度 / グラード</translation>
    </message>
    <message>
        <source>grads / degree</source>
        <translation>グラード / 度</translation>
    </message>
    <message>
        <source>grads / radian</source>
        <translation>グラード / ラジアン</translation>
    </message>
    <message>
        <source>Gamma(Euler&apos;s Constant)</source>
        <translation>Gamma (オイラー定数)</translation>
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
        <translation>アボガドロ定数 (1/mol)</translation>
    </message>
    <message>
        <source>Elementary Charge (cols)</source>
        <translation>電気素量 (C)</translation>
    </message>
    <message>
        <source>Faraday&apos;s Constant (col/mol)</source>
        <translation>ファラデー定数 (C/mol)</translation>
    </message>
    <message>
        <source>Gravitational Constant (m^3/kg/s/s)</source>
        <translation>万有引力定数 (m^3/kg/s/s)</translation>
    </message>
    <message>
        <source>Planck&apos;s Constant (j s)</source>
        <translation>プランク定数 (J s)</translation>
    </message>
    <message>
        <source>Proton Mass Unit (kg)</source>
        <translation>陽子の質量 (kg)</translation>
    </message>
    <message>
        <source>Electron Mass Unit (kg)</source>
        <translation>電子の質量 (kg)</translation>
    </message>
    <message>
        <source>Neutron Mass Unit (kg)</source>
        <translation>中性子の質量 (kg)</translation>
    </message>
    <message>
        <source>Atomic Mass Unit (kg)</source>
        <translation>原子質量単位 (kg)</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angles Constant:</source>
        <translation>角度の定数:</translation>
    </message>
    <message>
        <source>Mathematical Constant:</source>
        <translation>数学定数:</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Physical Constant:</source>
        <translation>物理定数:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System Constant:</source>
        <translation>システム定数:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>関数:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and the licence and exit.</source>
        <translation>バージョンとライセンスを表示して終了します。</translation>
    </message>
    <message>
        <source>Tallymarker, a desktop expression calculator.</source>
        <translation>Tallymarker - デスクトップ用の数式電卓</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE, are accepted too.</source>
        <translation>-platform NAME、-display DISPLAY、-style STYLE などの Qt 自身のオプションも使えます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Custom function %1(%2)</source>
        <translation>ユーザー定義関数 %1(%2)</translation>
    </message>
    <message>
        <source>Variable = %1</source>
        <translation>変数 = %1</translation>
    </message>
    <message>
        <source>Names that complete the word</source>
        <translation>単語を補完する名前</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 は既に存在します。<byte value="xd"/>
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Syntax error in the expression!</source>
        <translation>式に構文エラーがあります。</translation>
    </message>
    <message>
        <source>Brackets mismatch!</source>
        <translation>括弧が対応していません。</translation>
    </message>
    <message>
        <source>The expression is empty!</source>
        <translation>式が空です。</translation>
    </message>
    <message>
        <source>There are some invalid identifiers in the expression!</source>
        <translation>式に無効な識別子があります。</translation>
    </message>
    <message>
        <source>Undefined functions or the identifiers of the variables are invalid!</source>
        <translation>未定義の関数か、変数の識別子が無効です。</translation>
    </message>
    <message>
        <source>The parameters of the functions or operators are invalid!</source>
        <translation>関数または演算子の引数が無効です。</translation>
    </message>
    <message>
        <source>Overflow error!</source>
        <translation>オーバーフローしました。</translation>
    </message>
    <message>
        <source>Can not redefine the system constants!</source>
        <translation>システム定数は再定義できません。</translation>
    </message>
    <message>
        <source>The identifier&apos;s name is invalid!</source>
        <translation>識別子の名前が無効です。</translation>
    </message>
    <message>
        <source>Redefine the custom functions!</source>
        <translation>ユーザー定義関数が重複しています。</translation>
    </message>
    <message>
        <source>There are some recursion members in the custom functions!</source>
        <translation>ユーザー定義関数に再帰があります。</translation>
    </message>
    <message>
        <source>Base number converting error!</source>
        <translation>基数の変換でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Can not set value to functions!</source>
        <translation>関数には値を設定できません。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Tallymarker Note Line</source>
        <translation>Tallymarker メモ行</translation>
    </message>
    <message>
        <source>Error:%1</source>
        <translation>エラー:%1</translation>
    </message>
    <message>
        <source>Tallymarker Error Information</source>
        <translation>Tallymarker エラー情報</translation>
    </message>
    <message>
        <source>ErrNum:%1</source>
        <translation>エラー番号:%1</translation>
    </message>
    <message>
        <source>ErrInformation:%1</source>
        <translation>エラー情報:%1</translation>
    </message>
</context>
<context>
    <name>Eval</name>
    <message>
        <source>usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>print Error# and the error code instead of Error: and the error message</source>
        <translation>Error: とエラーメッセージの代わりに Error# とエラーコードを出力します</translation>
    </message>
    <message>
        <source>round every operator and function result to N decimal places (0 to 22, ties to even); default: off, no rounding</source>
        <translation>演算子と関数の結果をすべて小数点以下 N 桁に丸めます (0 ～ 22、中間は偶数へ)。既定値: off (丸めなし)</translation>
    </message>
    <message>
        <source>show results in binary ($B), octal ($O), decimal (the default) or hexadecimal ($H)</source>
        <translation>結果を 2 進数 ($B)、8 進数 ($O)、10 進数 (既定)、16 進数 ($H) のいずれかで表示します</translation>
    </message>
    <message>
        <source>in the b, o and h views, show negative results as 32-bit two&apos;s complement: -1 as $HFFFFFFFF</source>
        <translation>b、o、h の表示で、負の結果を 32 ビットの 2 の補数で表示します: -1 は $HFFFFFFFF</translation>
    </message>
    <message>
        <source>angles in degrees for sin, cos, tan, cot, sec and csc, and from arcsin to arccsc; default: radians</source>
        <translation>sin、cos、tan、cot、sec、csc と arcsin ～ arccsc の角度を度で扱います。既定値: ラジアン</translation>
    </message>
    <message>
        <source>how decimal results are written: automatic (the default) with an exponent below 1E-4 and from 10^N on (N the digits shown), fixed never, scientific always, engineering always and a multiple of 3</source>
        <translation>10 進数の結果の書き方: automatic (既定) は 1E-4 未満と 10^N 以上 (N は表示桁数) で指数を使い、fixed は使わず、scientific は常に使い、engineering は常に 3 の倍数の指数を使います</translation>
    </message>
    <message>
        <source>significant digits shown in decimal results, 1 to 15 (the default), rounded half away from zero; variables keep the full value</source>
        <translation>10 進数の結果に表示する有効桁数、1 ～ 15 (既定)。四捨五入で丸め、変数は完全な値を保持します</translation>
    </message>
    <message>
        <source>results up to eps (9.88131291682493E-14) as they are; by default they are 0</source>
        <translation>eps (9.88131291682493E-14) 以下の結果をそのまま表示します。既定では 0 になります</translation>
    </message>
    <message>
        <source>load every *.cfd custom function document in DIR first; a document that cannot be read or is larger than 1 MiB is skipped with a message on standard error</source>
        <translation>最初に DIR にあるユーザー定義関数の文書 *.cfd をすべて読み込みます。読めない文書や 1 MiB を超える文書は、標準エラー出力にメッセージを出して飛ばします</translation>
    </message>
    <message>
        <source>no colours at the terminal; setting NO_COLOR to any value but the empty one does the same</source>
        <translation>端末で色を使いません。NO_COLOR に空でない値を設定しても同じです</translation>
    </message>
    <message>
        <source>write Error: and the error messages of the result lines in the language of the other messages; by default they are English, for scripts</source>
        <translation>結果行の Error: とエラーメッセージをほかのメッセージと同じ言語で書きます。既定ではスクリプトのために英語です</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了します</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>バージョンとライセンスを表示して終了します</translation>
    </message>
    <message>
        <source>end the options; every later argument is an expression</source>
        <translation>オプションの終わり。以降の引数はすべて式です</translation>
    </message>
    <message>
        <source>Evaluates expressions with the Tallymarker calculator&apos;s engine and prints one result line for each.</source>
        <translation>Tallymarker 電卓のエンジンで式を計算し、式ごとに結果を 1 行出力します。</translation>
    </message>
    <message>
        <source>Options (a value may also follow an equals sign, as in --round=2):</source>
        <translation>オプション (値は --round=2 のように等号の後にも書けます):</translation>
    </message>
    <message>
        <source>Expressions come from the EXPR arguments or, when there are none, from standard input, one per line; variables keep their values from line to line. A line of only spaces is skipped; every other line prints one line: the result, or Error: and the error message. A line longer than the engine takes (32,767 characters) fails with Error:Overflow error!, however long it is.</source>
        <translation>式は引数 EXPR から、引数がなければ標準入力から 1 行に 1 つずつ読みます。変数の値は行から行へ保たれます。空白だけの行は飛ばし、ほかの行はそれぞれ 1 行を出力します: 結果か、Error: とエラーメッセージです。エンジンが受け付けるより長い行 (32,767 文字) は、長さにかかわらず Error:Overflow error! になります。</translation>
    </message>
    <message>
        <source>With no EXPR, standard input a terminal and standard output or standard error one too, it asks for each line with a prompt: the line can be edited, Up and Down recall earlier lines, kept in $XDG_STATE_HOME/Tallymarker/eval_history (~/.local/state/... by default), and Tab completes the names of functions, constants and variables. Results and errors are in colour when standard output is a terminal. Ctrl+D leaves, with status 0 unless the output cannot be written.</source>
        <translation>EXPR がなく、標準入力が端末で、標準出力か標準エラー出力も端末のときは、プロンプトを出して 1 行ずつ尋ねます: 行は編集でき、上下キーで以前の行を呼び出せます (行は $XDG_STATE_HOME/Tallymarker/eval_history、既定では ~/.local/state/... に保存されます)。Tab キーで関数、定数、変数の名前を補完します。標準出力が端末のとき、結果とエラーは色付きで表示します。Ctrl+D で終了し、出力を書けなかった場合を除いて状態 0 を返します。</translation>
    </message>
    <message>
        <source>The messages and this help are in the language of the LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables where it has been translated (German, Japanese, Simplified Chinese).</source>
        <translation>メッセージとこのヘルプは、翻訳がある場合 (ドイツ語、日本語、簡体字中国語)、変数 LANGUAGE、LC_ALL、LC_MESSAGES、LANG の言語で表示します。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every line succeeded, 1 when any line failed, 2 for a usage error, a --functions folder that cannot be read or a standard input that cannot be read at all, 3 when the output cannot be written, memory runs out or reading the standard input fails after some of it was read.</source>
        <translation>終了状態: すべての行が成功したとき 0、失敗した行があるとき 1、使い方の誤り、読めない --functions フォルダー、まったく読めない標準入力のとき 2、出力を書けないとき、メモリーが足りないとき、標準入力の一部を読んだ後で読み込みに失敗したとき 3。</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>出力を書けません: %1</translation>
    </message>
    <message>
        <source>--notation needs automatic, fixed, scientific or engineering</source>
        <translation>--notation には automatic、fixed、scientific、engineering のいずれかが必要です</translation>
    </message>
    <message>
        <source>--notation takes automatic, fixed, scientific or engineering</source>
        <translation>--notation に指定できるのは automatic、fixed、scientific、engineering です</translation>
    </message>
    <message>
        <source>--digits needs N (1 to 15)</source>
        <translation>--digits には N (1 ～ 15) が必要です</translation>
    </message>
    <message>
        <source>--digits takes a number from 1 to 15</source>
        <translation>--digits に指定できるのは 1 ～ 15 の数です</translation>
    </message>
    <message>
        <source>--round needs N (0 to 22) or off</source>
        <translation>--round には N (0 ～ 22) か off が必要です</translation>
    </message>
    <message>
        <source>--round takes a number from 0 to 22, or off</source>
        <translation>--round に指定できるのは 0 ～ 22 の数か off です</translation>
    </message>
    <message>
        <source>--base needs b, o, d or h</source>
        <translation>--base には b、o、d、h のいずれかが必要です</translation>
    </message>
    <message>
        <source>--base takes b, o, d or h</source>
        <translation>--base に指定できるのは b、o、d、h です</translation>
    </message>
    <message>
        <source>--functions needs a folder</source>
        <translation>--functions にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>cannot read the custom functions in %1</source>
        <translation>%1 のユーザー定義関数を読めません</translation>
    </message>
    <message>
        <source>skipped %1: it cannot be read or is larger than 1 MiB</source>
        <translation>%1 を飛ばしました: 読めないか、1 MiB を超えています</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>cannot read the input: %1</source>
        <translation>入力を読めません: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>cannot write the history %1: %2; it is not kept</source>
        <translation>履歴 %1 を書けません: %2。履歴は保存しません</translation>
    </message>
    <message>
        <source>there is no home folder for the history; it is not kept</source>
        <translation>履歴を置くホームフォルダーがありません。履歴は保存しません</translation>
    </message>
    <message>
        <source>cannot read the history %1: %2; it is not kept</source>
        <translation>履歴 %1 を読めません: %2。履歴は保存しません</translation>
    </message>
    <message>
        <source>cannot make the folder for the history %1: %2; it is not kept</source>
        <translation>履歴 %1 のフォルダーを作れません: %2。履歴は保存しません</translation>
    </message>
    <message>
        <source>cannot use GNU Readline: %1</source>
        <translation>GNU Readline を使えません: %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Colour the input</source>
        <translation>入力を色分けする</translation>
    </message>
    <message>
        <source>Numbers, operators, functions, variables and constants each in a colour</source>
        <translation>数値・演算子・関数・変数・定数をそれぞれの色で表示します</translation>
    </message>
    <message>
        <source>Match brackets</source>
        <translation>対応する括弧を示す</translation>
    </message>
    <message>
        <source>Marks the bracket beside the cursor and its partner</source>
        <translation>カーソル横の括弧と対になる括弧を強調します</translation>
    </message>
    <message>
        <source>Complete names</source>
        <translation>名前を補完する</translation>
    </message>
    <message>
        <source>Offers matching names after two letters; Ctrl+Space at once</source>
        <translation>2 文字入力すると一致する名前を候補に出します。Ctrl+Space ですぐに表示します</translation>
    </message>
    <message>
        <source>Answer before Enter</source>
        <translation>Enter の前に結果を表示</translation>
    </message>
    <message>
        <source>Shows the answer of the line as it stands, changing nothing</source>
        <translation>現在の行の結果を、何も変えずに表示します</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>QuickReference</name>
    <message>
        <source>These operators compare their first argument to their second argument to test the validity of the specified relationship.</source>
        <translation>これらの演算子は第 1 引数と第 2 引数を比べ、指定した関係が成り立つかどうかを調べます。</translation>
    </message>
    <message>
        <source>1. The addition operator performs the standard arithmetical addition. 2. The unar plus always results to its argument and it is supplied only for symmetry.</source>
        <translation>1. 加算演算子は通常の算術加算を行います。2. 単項プラスは常に引数そのものを返し、対称性のためだけに用意されています。</translation>
    </message>
    <message>
        <source>1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus operator changes the sign of its numeric argument.</source>
        <translation>1. 減算演算子は通常の算術減算を行います。2. 単項マイナスは数値引数の符号を反転します。</translation>
    </message>
    <message>
        <source>The multiplication perator perform the standard arithmetical multiplication.</source>
        <translation>乗算演算子は通常の算術乗算を行います。</translation>
    </message>
    <message>
        <source>The division operator perform the standard arithmetical division.</source>
        <translation>除算演算子は通常の算術除算を行います。</translation>
    </message>
    <message>
        <source>The power operator returns the value of its argument raised to the power of its argument.</source>
        <translation>べき乗演算子は第 1 引数を第 2 引数で累乗した値を返します。</translation>
    </message>
    <message>
        <source>Return the integer part of (N1/N2).</source>
        <translation>(N1/N2) の整数部分を返します。</translation>
    </message>
    <message>
        <source>Return the modulus of (N1/N2).</source>
        <translation>(N1/N2) の剰余を返します。</translation>
    </message>
    <message>
        <source>Let the value N to the variable named varName.</source>
        <translation>varName という名前の変数に値 N を代入します。</translation>
    </message>
    <message>
        <source>This operator performs logical AND on its arguments.</source>
        <translation>この演算子は引数の論理積 (AND) を求めます。</translation>
    </message>
    <message>
        <source>This operator performs logical OR on its arguments.</source>
        <translation>この演算子は引数の論理和 (OR) を求めます。</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive OR on its arguments.</source>
        <translation>この演算子は引数の排他的論理和 (XOR) を求めます。</translation>
    </message>
    <message>
        <source>This operator performs logical Equivalence on its arguments.</source>
        <translation>この演算子は引数の論理的同値 (EQV) を求めます。</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive Implication on its arguments.</source>
        <translation>この演算子は引数の論理包含 (IMP) を求めます。</translation>
    </message>
    <message>
        <source>The percentage operator gives a convenient way to state percentage values in formulas.</source>
        <translation>パーセント演算子を使うと、式の中でパーセント値を手軽に書けます。</translation>
    </message>
    <message>
        <source>The comma operator is like the C language comma operator.It returns the last value of list, i.e. Nm.</source>
        <translation>カンマ演算子は C 言語のカンマ演算子と同様です。リストの最後の値、つまり Nm を返します。</translation>
    </message>
    <message>
        <source>Left bracket.</source>
        <translation>左かっこ。</translation>
    </message>
    <message>
        <source>Right bracket.</source>
        <translation>右かっこ。</translation>
    </message>
    <message>
        <source>Single quotation marks, give the note-line of the expression. The part after it will be see as the note. </source>
        <translation>単一引用符は式のメモ行を示します。その後ろの部分はメモとして扱われます。</translation>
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
        <translation>指数表記の文字。</translation>
    </message>
    <message>
        <source>System Constants.</source>
        <translation>システム定数。</translation>
    </message>
    <message>
        <source>Insert Object:</source>
        <translation>挿入:</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>クイックリファレンス</translation>
    </message>
    <message>
        <source>Tallymarker Built-In Functions.</source>
        <translation>Tallymarker の組み込み関数。</translation>
    </message>
    <message>
        <source>Expression list item.</source>
        <translation>式リストの項目。</translation>
    </message>
    <message>
        <source>The last answer.</source>
        <translation>直前の結果。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is not a regular file. Tallymarker starts with the default settings and keeps no change to them.</source>
        <translation>設定ファイル %1 は通常のファイルではありません。Tallymarker は既定の設定で起動し、設定の変更は保存しません。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This application is running in the memory!Do you want to load another one?</source>
        <translation>このアプリケーションは既に実行中です。もう 1 つ起動しますか?</translation>
    </message>
    <message>
        <source>Unknown Error! ErrorNumber:%1</source>
        <translation>不明なエラーです。エラー番号: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymarker is still running in the tray; use Exit to quit</source>
        <translation>Tallymarker はトレイで実行中です。終了するには「終了」を使ってください</translation>
    </message>
</context>
<context>
    <name>names::CustomFunctionManager</name>
    <message>
        <source>Plot the selected custom function of one parameter</source>
        <translation>選択した 1 引数のユーザー定義関数をグラフにします</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Error Information</source>
        <translation>エラー情報</translation>
    </message>
    <message>
        <source>Some errors occurred when Saving the Custom Function!</source>
        <translation>ユーザー定義関数の保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Really don&apos;t save the changed information?</source>
        <translation>変更した内容を保存しなくてよろしいですか?</translation>
    </message>
    <message>
        <source>The Expression List can not be Empty or only Note Line!</source>
        <translation>式リストを空にしたり、メモ行だけにしたりすることはできません。</translation>
    </message>
    <message>
        <source>Some errors occurred when Loading the Custom Function!</source>
        <translation>ユーザー定義関数の読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>CustomFunction</source>
        <translation>ユーザー定義関数</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>ユーザー定義関数の管理</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>関数名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Custom functions</source>
        <translation>ユーザー定義関数</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Insert to Input Area</source>
        <translation>入力欄に挿入</translation>
    </message>
    <message>
        <source>Insert the selected custom function to Input Area</source>
        <translation>選択したユーザー定義関数を入力欄に挿入します</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Create new custom function</source>
        <translation>新しいユーザー定義関数を作成します</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit the selected custom function</source>
        <translation>選択したユーザー定義関数を編集します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the selected custom function</source>
        <translation>選択したユーザー定義関数を削除します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新規追加...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Function Name:</source>
        <translation>関数名:</translation>
    </message>
    <message>
        <source>Parameter List</source>
        <translation>引数リスト</translation>
    </message>
    <message>
        <source>Parameter List (Splited by comma):</source>
        <translation>引数リスト (コンマ区切り):</translation>
    </message>
    <message>
        <source>Expression List</source>
        <translation>式リスト</translation>
    </message>
    <message>
        <source>Expression List (The function&apos;s return value is the last expression&apos;s value):</source>
        <translation>式リスト (関数の戻り値は最後の式の値です):</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The Function Name and the Expression List can not be empty!</source>
        <translation>関数名と式リストは空にできません。</translation>
    </message>
    <message>
        <source>Some errors occurred when removing the Custom Function!</source>
        <translation>ユーザー定義関数の削除中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Really removing the selected custom function: %1 ?</source>
        <translation>選択したユーザー定義関数 %1 を削除してよろしいですか?</translation>
    </message>
</context>
<context>
    <name>names::VariableListWindow</name>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Insert the variable to the expression</source>
        <translation>変数を式に挿入します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear the Variable List</source>
        <translation>変数リストをクリアします</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the Variable List</source>
        <translation>変数リストを閉じます</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>変数リスト</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Double Click will insert the selected variable to Input Area</source>
        <translation>ダブルクリックで選択した変数を入力欄に挿入します</translation>
    </message>
    <message>
        <source>Variable buttons</source>
        <translation>変数リストのボタン</translation>
    </message>
    <message>
        <source>Really clear the variable list?</source>
        <translation>変数リストをクリアしてよろしいですか?</translation>
    </message>
</context>
<context>
    <name>plot::PlotCanvas</name>
    <message>
        <source>Plot</source>
        <translation>グラフ</translation>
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
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>New curve</source>
        <translation>新しい曲線</translation>
    </message>
    <message>
        <source>An expression in x</source>
        <translation>x の式</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x の始点</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x の終点</translation>
    </message>
    <message>
        <source>Aut&amp;omatic</source>
        <translation>自動(&amp;O)</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y の始点</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y の終点</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>The y range from the curves&apos; values</source>
        <translation>曲線の値から決めた y の範囲</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>刻み</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Table...</source>
        <translation>表を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>画像をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>C&amp;urves (double-click to edit):</source>
        <translation>曲線 (ダブルクリックで編集)(&amp;U):</translation>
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
        <translation>刻み(&amp;T):</translation>
    </message>
    <message>
        <source>Text files|*.txt</source>
        <translation>テキストファイル|*.txt</translation>
    </message>
    <message>
        <source>The table could not be saved to %1.</source>
        <translation>表を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>PNG pictures|*.png</source>
        <translation>PNG 画像|*.png</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>画像を %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>shell::AboutWindow</name>
    <message>
        <source>About Tallymarker</source>
        <translation>Tallymarker のバージョン情報</translation>
    </message>
    <message>
        <source>The Enhanced Expression Calculator - Make Work Easy</source>
        <translation>高機能な数式電卓 - 仕事をもっと簡単に</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to use PembrookSoft :&gt;</source>
        <translation>PembrookSoft へようこそ :&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Developed by:</source>
        <translation>開発者:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Bug Report::</source>
        <translation>バグ報告:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>Tallymarker is free software under the GNU GPL, version 3 or later.</source>
        <translation>Tallymarker は GNU GPL バージョン 3 以降のフリーソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>shell::DesktopLinks</name>
    <message>
        <source>The address %1 is not a web address!</source>
        <translation>アドレス %1 は Web アドレスではありません。</translation>
    </message>
    <message>
        <source>Can not open %1</source>
        <translation>%1 を開けません</translation>
    </message>
</context>
<context>
    <name>shell::OnlineServices</name>
    <message>
        <source>No keyring is available: Tallymarker keeps the password only until it ends.</source>
        <translation>キーリングを利用できません。Tallymarker は終了するまでの間だけパスワードを保持します。</translation>
    </message>
    <message>
        <source>Can not find the file %1</source>
        <translation>ファイル %1 が見つかりません</translation>
    </message>
    <message>
        <source>Can not find the Readme file %1</source>
        <translation>Readme ファイル %1 が見つかりません</translation>
    </message>
</context>
<context>
    <name>shell::OptionsWindow</name>
    <message>
        <source>&amp;Notation:</source>
        <translation>表記(&amp;N):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定小数点</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>指数表記</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>工学表記</translation>
    </message>
    <message>
        <source>How decimal answers are written: automatic uses an exponent below 1E-4 and from 10 to the power of the digits shown on; fixed never; scientific always; engineering always, a multiple of three</source>
        <translation>10 進数の結果の書き方: 自動は 1E-4 未満と、10 の表示桁数乗以上で指数を使います。固定小数点は使わず、指数表記は常に使い、工学表記は常に 3 の倍数の指数を使います</translation>
    </message>
    <message>
        <source>Significant &amp;digits shown:</source>
        <translation>表示する有効桁数(&amp;D):</translation>
    </message>
    <message>
        <source>Significant digits shown</source>
        <translation>表示する有効桁数</translation>
    </message>
    <message>
        <source>Decimal answers show at most this many digits; the value kept for the next evaluation, the lists and Ctrl+Shift+C keep them all</source>
        <translation>10 進数の結果はこの桁数まで表示します。次の計算に使う値、一覧、Ctrl+Shift+C はすべての桁を保ちます</translation>
    </message>
    <message>
        <source>Decimal &amp;groups:</source>
        <translation>10 進数の区切り(&amp;G):</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Thin space</source>
        <translation>細いスペース</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>ロケール</translation>
    </message>
    <message>
        <source>Gaps between the thousands of a decimal answer in the display; what is copied, saved and inserted has none</source>
        <translation>表示部で 10 進数の結果の 3 桁ごとに空ける間隔。コピー・保存・挿入されるものには入りません</translation>
    </message>
    <message>
        <source>&amp;Binary and hex groups:</source>
        <translation>2 進数と 16 進数の区切り(&amp;B):</translation>
    </message>
    <message>
        <source>Nibbles</source>
        <translation>ニブル</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Gaps in the binary view after every 4 (nibbles) or 8 (bytes) digits, and in the hexadecimal view after every byte; what is copied, saved and inserted has none</source>
        <translation>2 進表示では 4 桁 (ニブル) か 8 桁 (バイト) ごと、16 進表示では 1 バイトごとに空ける間隔。コピー・保存・挿入されるものには入りません</translation>
    </message>
    <message>
        <source>Show results up to eps as 0</source>
        <translation>eps 以下の結果を 0 と表示</translation>
    </message>
    <message>
        <source>A result whose magnitude is at most eps (9.88131291682493E-14) is 0, from the next evaluation on</source>
        <translation>絶対値が eps (9.88131291682493E-14) 以下の結果は、次の計算から 0 になります</translation>
    </message>
    <message>
        <source>Programmer&apos;s line in the B, O and H views</source>
        <translation>B・O・H 表示でプログラマー行を表示</translation>
    </message>
    <message>
        <source>Under the display: the answer&apos;s 32 bits, each one a button that flips it, and the pattern read as a signed and as an unsigned number</source>
        <translation>表示部の下に、結果の 32 ビット (各ビットは反転するボタン) と、そのパターンを符号付きと符号なしで読んだ数を表示します</translation>
    </message>
    <message>
        <source>Speak answers</source>
        <translation>結果を読み上げる</translation>
    </message>
    <message>
        <source>A screen reader reads each answer, or what went wrong, after Enter (Ctrl+R reads it again)</source>
        <translation>Enter の後、スクリーンリーダーが結果またはエラーを読み上げます (Ctrl+R でもう一度読み上げます)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>プロキシを使う</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>角度を度で扱う</translation>
    </message>
    <message>
        <source>sin, cos, tan, cot, sec, csc and their inverses take and give degrees, not radians</source>
        <translation>sin、cos、tan、cot、sec、csc とその逆関数は、ラジアンではなく度で受け取り、度で返します</translation>
    </message>
    <message>
        <source>Proxy Options</source>
        <translation>プロキシのオプション</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>プロキシ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Keep the session between starts</source>
        <translation>次回の起動までセッションを保つ</translation>
    </message>
    <message>
        <source>The port must be a number from 0 to 65535!</source>
        <translation>ポートには 0 から 65535 までの数を指定してください。</translation>
    </message>
    <message>
        <source>Type and show &quot;,&quot; as the decimal point and &quot;;&quot; between arguments and list items, as in hyp(1,5; 2); saved lists and the session keep &quot;.&quot; and &quot;,&quot;</source>
        <translation>小数点に &quot;,&quot;、引数とリスト項目の区切りに &quot;;&quot; を使って入力・表示します (例: hyp(1,5; 2))。保存したリストとセッションは &quot;.&quot; と &quot;,&quot; のままです</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>The language of the texts; System follows the desktop&apos;s</source>
        <translation>表示する言語。システムはデスクトップの言語に従います</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>言語の変更は次回の起動時に反映されます。</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>小数点にコンマを使う</translation>
    </message>
</context>
<context>
    <name>shell::SessionKeeper</name>
    <message>
        <source>the folder belongs to another user or others may write to it</source>
        <translation>フォルダーが別のユーザーのものか、他のユーザーが書き込めます</translation>
    </message>
    <message>
        <source>a symbolic link is in the file&apos;s place, and it is not followed</source>
        <translation>ファイルの場所にシンボリックリンクがあり、それはたどりません</translation>
    </message>
    <message>
        <source>The session cannot be kept in %1: %2. The calculator goes on working; the lists will not be there at the next start.</source>
        <translation>セッションを %1 に保存できません: %2。電卓はそのまま使えますが、次回の起動時にリストはありません。</translation>
    </message>
    <message>
        <source>The kept session was damaged; what could be read of it was restored.</source>
        <translation>保存されたセッションが壊れていました。読み取れた部分を復元しました。</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation>壊れたファイルは %1 として残しました。</translation>
    </message>
    <message>
        <source>One line could not be read and was left out.</source>
        <translation>1 行を読み取れなかったため省きました。</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were left out.</source>
        <translation>%1 行を読み取れなかったため省きました。</translation>
    </message>
</context>
<context>
    <name>shell::VersionChecker</name>
    <message>
        <source>The port must be a number from 0 to 65535!<byte value="xd"/>
Tallymarker does not connect without the proxy it is set to use.</source>
        <translation>ポートには 0 から 65535 までの数を指定してください。<byte value="xd"/>
Tallymarker は設定されたプロキシなしでは接続しません。</translation>
    </message>
    <message>
        <source>Some errors occurred when Tallymarker connected Internet!</source>
        <translation>Tallymarker のインターネット接続中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>This is the lastest version of Tallymarker!</source>
        <translation>これは Tallymarker の最新バージョンです。</translation>
    </message>
    <message>
        <source>Can not get the information of the version!</source>
        <translation>バージョン情報を取得できません。</translation>
    </message>
    <message>
        <source>The latest version of Tallymarker is [%1]<byte value="xd"/>
Upgrade to the latest version now?</source>
        <translation>Tallymarker の最新バージョンは [%1] です<byte value="xd"/>
今すぐ最新バージョンに更新しますか?</translation>
    </message>
    <message>
        <source>Find new version</source>
        <translation>新しいバージョンの確認</translation>
    </message>
</context>
<context>
    <name>ui::ControlStrip</name>
    <message>
        <source>Rounds nothing. A choice of 0 to 22 rounds the result of every operator and function to that many decimal places.</source>
        <translation>丸めません。0 から 22 を選ぶと、すべての演算子と関数の結果をその小数桁数に丸めます。</translation>
    </message>
    <message>
        <source>Rounds the result of every operator and function to this many decimal places.</source>
        <translation>すべての演算子と関数の結果をこの小数桁数に丸めます。</translation>
    </message>
    <message>
        <source>Expression List</source>
        <translation>式リスト</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>変数リスト</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>ユーザー定義関数の管理</translation>
    </message>
    <message>
        <source>Input Panel</source>
        <translation>入力パネル</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Control strip</source>
        <translation>操作バー</translation>
    </message>
    <message>
        <source>Auto Round</source>
        <translation>自動丸め</translation>
    </message>
    <message>
        <source>Clear Input Expression</source>
        <translation>入力した式をクリア</translation>
    </message>
    <message>
        <source>Clear others...</source>
        <translation>その他をクリア...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>情報...</translation>
    </message>
    <message>
        <source>Help for Tallymarker</source>
        <translation>Tallymarker のヘルプ</translation>
    </message>
    <message>
        <source>Close Tallymarker</source>
        <translation>Tallymarker を閉じる</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>切</translation>
    </message>
    <message>
        <source>%1 (this window system keeps no window on top)</source>
        <translation>%1 (このウィンドウシステムではウィンドウを手前に固定できません)</translation>
    </message>
    <message>
        <source>Auto Round Operation according to the appointed bits - [%1]</source>
        <translation>指定した桁数で自動的に丸めます - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ExpressionListPanel</name>
    <message>
        <source>Insert the selected expression to Input Area</source>
        <translation>選択した式を入力欄に挿入</translation>
    </message>
    <message>
        <source>Clear the Expression List</source>
        <translation>式リストをクリア</translation>
    </message>
    <message>
        <source>Copy the selected item to clipboard</source>
        <translation>選択した項目をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Save the Expression List to file...</source>
        <translation>式リストをファイルに保存...</translation>
    </message>
    <message>
        <source>Unknown error occurred!</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Expression list panel</source>
        <translation>式リストパネル</translation>
    </message>
    <message>
        <source>Expression list</source>
        <translation>式リスト</translation>
    </message>
    <message>
        <source>Double Click will copy the selected expression to Input Area</source>
        <translation>ダブルクリックで選択した式を入力欄にコピーします</translation>
    </message>
    <message>
        <source>Really clear the expression list?</source>
        <translation>式リストを本当にクリアしますか?</translation>
    </message>
    <message>
        <source>Tallymarker Expression Text</source>
        <translation>Tallymarker 式テキスト</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Tallymarker Help</source>
        <translation>Tallymarker ヘルプ</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>ヘルプ文書</translation>
    </message>
    <message>
        <source>Find in the help</source>
        <translation>ヘルプ内を検索</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find next (F3)</source>
        <translation>次を検索 (F3)</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>前を検索(&amp;P)</translation>
    </message>
    <message>
        <source>Find previous (Shift+F3)</source>
        <translation>前を検索 (Shift+F3)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>ui::InputLine</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Input Area - Please input expression here</source>
        <translation>入力欄 - ここに式を入力してください</translation>
    </message>
</context>
<context>
    <name>ui::InputPanel</name>
    <message>
        <source>Input panel</source>
        <translation>入力パネル</translation>
    </message>
    <message>
        <source>Function keys frame</source>
        <translation>関数キーの枠</translation>
    </message>
    <message>
        <source>Digit keys frame</source>
        <translation>数字キーの枠</translation>
    </message>
    <message>
        <source>Operator keys frame</source>
        <translation>演算子キーの枠</translation>
    </message>
    <message>
        <source>Quick reference frame</source>
        <translation>クイックリファレンスの枠</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>関数キー</translation>
    </message>
    <message>
        <source>Digit keys</source>
        <translation>数字キー</translation>
    </message>
    <message>
        <source>Operator keys</source>
        <translation>演算子キー</translation>
    </message>
    <message>
        <source>Consts</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Built-In Functions</source>
        <translation>組み込み関数</translation>
    </message>
    <message>
        <source>Custom Functions</source>
        <translation>ユーザー定義関数</translation>
    </message>
    <message>
        <source>More&gt;&gt;</source>
        <translation>その他&gt;&gt;</translation>
    </message>
    <message>
        <source>Result List</source>
        <translation>結果リスト</translation>
    </message>
    <message>
        <source>Hide Quick Reference</source>
        <translation>クイックリファレンスを隠す</translation>
    </message>
    <message>
        <source>Show Quick Reference</source>
        <translation>クイックリファレンスを表示</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>クイックリファレンス</translation>
    </message>
</context>
<context>
    <name>ui::KeptLists</name>
    <message>
        <source>ID</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message numerus="yes">
        <source>Evaluate the %n pasted lines one after another?</source>
        <translation>
            <numerusform>貼り付けた %n 行を順に計算しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>The input area holds at most %1 characters; the rest of the pasted text was left out.</source>
        <translation>入力欄には最大 %1 文字まで入ります。貼り付けたテキストの残りは省かれました。</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Show/Hide Tallymarker</source>
        <translation>Tallymarker の表示/非表示</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>変数リスト</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>ユーザー定義関数の管理</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>グラフ...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Clear others</source>
        <translation>その他をクリア</translation>
    </message>
    <message>
        <source>Clear Expression List</source>
        <translation>式リストをクリア</translation>
    </message>
    <message>
        <source>Clear Variables List</source>
        <translation>変数リストをクリア</translation>
    </message>
    <message>
        <source>Clear History List</source>
        <translation>履歴をクリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Calculator panels</source>
        <translation>電卓のパネル群</translation>
    </message>
    <message>
        <source>Calculator panel</source>
        <translation>電卓パネル</translation>
    </message>
    <message>
        <source>Input Area</source>
        <translation>入力欄</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>式を計算</translation>
    </message>
    <message>
        <source>Control strip frame</source>
        <translation>操作バーの枠</translation>
    </message>
    <message>
        <source>State strip</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Really clear all the information, including Input Area, Expression List, Variable List and Input History?</source>
        <translation>入力欄、式リスト、変数リスト、入力履歴を含むすべての情報を本当にクリアしますか?</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; はリストの項目を区切り、値は最後の項目です。小数点にコンマを使うには: オプション &gt; 小数点にコンマを使う。</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; はリストの項目を区切り、値は最後の項目です。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>はじめにお読みください</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>不具合の報告</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>機能の提案</translation>
    </message>
    <message>
        <source>Tallymarker Home Page</source>
        <translation>Tallymarker のホームページ</translation>
    </message>
    <message>
        <source>Check New</source>
        <translation>更新の確認</translation>
    </message>
</context>
<context>
    <name>ui::NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Notice text</source>
        <translation>お知らせの本文</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>お知らせを閉じる</translation>
    </message>
</context>
<context>
    <name>ui::ProgrammerLine</name>
    <message>
        <source>Signed: %1</source>
        <translation>符号付き: %1</translation>
    </message>
    <message>
        <source>Unsigned: %1</source>
        <translation>符号なし: %1</translation>
    </message>
    <message>
        <source>Programmer&apos;s line</source>
        <translation>プログラマー行</translation>
    </message>
    <message>
        <source>bits %1 to %2</source>
        <translation>ビット %1 から %2</translation>
    </message>
    <message>
        <source>Bits %1 to %2</source>
        <translation>ビット %1 から %2</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>ビット %1</translation>
    </message>
    <message>
        <source>Bit %1: click to flip it; the new pattern goes to the input area</source>
        <translation>ビット %1: クリックで反転し、新しいパターンが入力欄に入ります</translation>
    </message>
    <message>
        <source>Signed reading</source>
        <translation>符号付きの値</translation>
    </message>
    <message>
        <source>Unsigned reading</source>
        <translation>符号なしの値</translation>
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
        <translation>2 進数</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10 進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8 進数</translation>
    </message>
    <message>
        <source>HEXadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Format Negative</source>
        <translation>負数を整形</translation>
    </message>
    <message>
        <source>Result display</source>
        <translation>結果表示部</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>直前の結果</translation>
    </message>
    <message>
        <source>Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus</source>
        <translation>2 進数・8 進数・16 進数表示で負数を整形し、マイナス記号をなくします</translation>
    </message>
    <message>
        <source>Last Ans</source>
        <translation>前回 Ans</translation>
    </message>
    <message>
        <source>The last answer</source>
        <translation>直前の結果</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>角度の単位は度</translation>
    </message>
    <message>
        <source>Angles in degrees: sin, cos, tan, cot, sec, csc and their inverses</source>
        <translation>角度の単位は度: sin、cos、tan、cot、sec、csc とその逆関数</translation>
    </message>
    <message>
        <source>Copy the result to Clipboard</source>
        <translation>結果をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <source>Error occurred! - [%1]</source>
        <translation>エラーが発生しました - [%1]</translation>
    </message>
    <message>
        <source>The last answer - [%1]</source>
        <translation>直前の結果 - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ResultListMenu</name>
    <message>
        <source>Clear Result List</source>
        <translation>結果リストをクリア</translation>
    </message>
</context>
</TS>
