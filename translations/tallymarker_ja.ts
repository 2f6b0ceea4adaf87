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
        <translation>Enter の前に答えを表示</translation>
    </message>
    <message>
        <source>Shows the answer of the line as it stands, changing nothing</source>
        <translation>現在の行の答えを、何も変えずに表示します</translation>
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
        <translation>10 進数の答えの書き方: 自動は 1E-4 未満と、10 の表示桁数乗以上で指数を使います。固定小数点は使わず、指数表記は常に使い、工学表記は常に 3 の倍数の指数を使います</translation>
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
        <translation>10 進数の答えはこの桁数まで表示します。次の計算に使う値、一覧、Ctrl+Shift+C はすべての桁を保ちます</translation>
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
        <translation>表示部で 10 進数の答えの 3 桁ごとに空ける間隔。コピー・保存・挿入されるものには入りません</translation>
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
        <translation>表示部の下に、答えの 32 ビット (各ビットは反転するボタン) と、そのパターンを符号付きと符号なしで読んだ数を表示します</translation>
    </message>
    <message>
        <source>Speak answers</source>
        <translation>答えを読み上げる</translation>
    </message>
    <message>
        <source>A screen reader reads each answer, or what went wrong, after Enter (Ctrl+R reads it again)</source>
        <translation>Enter の後、スクリーンリーダーが答えまたはエラーを読み上げます (Ctrl+R でもう一度読み上げます)</translation>
    </message>
    <message>
        <source>Decimal comma in typing and display</source>
        <translation>入力と表示で小数点にコンマ</translation>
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
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; はリストの項目を区切り、値は最後の項目です。小数点にコンマを使うには: オプション &gt; 入力と表示で小数点にコンマ。</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; はリストの項目を区切り、値は最後の項目です。</translation>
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
</TS>
