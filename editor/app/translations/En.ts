<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>文本一览表</source>
        <translation>Text ListTable</translation>
    </message>
    <message>
        <source> X-Y&#10;曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>GIF显示</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>GIF显示器</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>XY曲线</source>
        <translation>XY Trend</translation>
    </message>
    <message>
        <source>XY趋势图</source>
        <translation>XYTrend Chart</translation>
    </message>
    <message>
        <source>&#10;保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&#10;剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>&#10;复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&#10;平移</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>&#10;粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>&#10;组合</source>
        <translation>group</translation>
    </message>
    <message>
        <source>&#10;网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>&#10;解锁</source>
        <translation>UnLock</translation>
    </message>
    <message>
        <source>&#10;锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>上一幅画面</source>
        <translation>The Forward Screen</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>上载数据</source>
        <translation>Upload Data</translation>
    </message>
    <message>
        <source>下一幅&#10;画面</source>
        <translation>The BackWard Screen</translation>
    </message>
    <message>
        <source>下一幅画面</source>
        <translation>The BackWard Screen</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>ComboBox</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>下载&#10;工程</source>
        <translation>DownLoad project</translation>
    </message>
    <message>
        <source>下载工程(&amp;D)</source>
        <translation>DownLoad project(D)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <source>保存(S)</source>
        <translation>Save(S)</translation>
    </message>
    <message>
        <source>信息输出窗口</source>
        <translation>Information Output Window</translation>
    </message>
    <message>
        <source>全局宏</source>
        <translation>GlobalMacro</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>All Select</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>初始化宏</source>
        <translation>InitMacro</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>Delete(&amp;D)</translation>
    </message>
    <message>
        <source>删除(D)</source>
        <translation>Delete(D)</translation>
    </message>
    <message>
        <source>删除画面(&amp;D)</source>
        <translation>Delete Screen(&amp;D)</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cut(&amp;T)</translation>
    </message>
    <message>
        <source>剪切(T)</source>
        <translation>Cut(T)</translation>
    </message>
    <message>
        <source>动态圆</source>
        <translation>Dynamic Circle</translation>
    </message>
    <message>
        <source>动态报警条</source>
        <translation>Dynamic Alarm List</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>升级底层</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>历史&#10;报警显示</source>
        <translation>His Alarm display</translation>
    </message>
    <message>
        <source>历史&#10;趋势图</source>
        <translation>Historical Trend</translation>
    </message>
    <message>
        <source>历史报警显示</source>
        <translation>History Alarm Display</translation>
    </message>
    <message>
        <source>历史报警显示器</source>
        <translation>History Alarm Display</translation>
    </message>
    <message>
        <source>历史数据&#10;显示器</source>
        <translation>Historical Data &#10;Display</translation>
    </message>
    <message>
        <source>历史数据显示器</source>
        <translation>Historical Data Display</translation>
    </message>
    <message>
        <source>历史记录显示器</source>
        <translation>Historic Record Display</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historic Trend Display</translation>
    </message>
    <message>
        <source>压缩/解压</source>
        <translation>Pack/Unpack</translation>
    </message>
    <message>
        <source>参数设定(P)</source>
        <translation>Preference Setting(P)</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Reverse Select</translation>
    </message>
    <message>
        <source>取消&#10;组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>图像复原</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>图像放大一倍</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>图像比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>图像缩小一倍</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>图片显示</source>
        <translation>Picture Show</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>圆/椭圆</source>
        <translation>Circle/Ellipse</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Round Rect</translation>
    </message>
    <message>
        <source>在线模拟</source>
        <translation>Online Simulation</translation>
    </message>
    <message>
        <source>地址一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>地址使用一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>垂直&#10;翻转</source>
        <translation>Vertical Rotary</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Vertical Center</translation>
    </message>
    <message>
        <source>垂直旋转</source>
        <translation>Vertical Mirror</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Vertical Equal Interval</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertical Rotary</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>复制(C)</source>
        <translation>Copy(C)</translation>
    </message>
    <message>
        <source>多功能&#10;按钮</source>
        <translation>Multi Button</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-button</translation>
    </message>
    <message>
        <source>多功能按钮开关</source>
        <translation>Multi-button</translation>
    </message>
    <message>
        <source>多功能选择按钮</source>
        <translation>MultiSelecteBtn</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>多边形(&amp;Y)</source>
        <translation>Polygon(&amp;Y)</translation>
    </message>
    <message>
        <source>多边形(Y)</source>
        <translation>Polygon(Y)</translation>
    </message>
    <message>
        <source>多重复制(&amp;D)</source>
        <translation>MultiCopy(&amp;D)</translation>
    </message>
    <message>
        <source>多重复制(D)</source>
        <translation>MultiCopy(D)</translation>
    </message>
    <message>
        <source>安装usb驱动</source>
        <translation>install usb driver</translation>
    </message>
    <message>
        <source>宏指令&#10;查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令&#10;管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>宏指令查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>宽度相同</source>
        <translation>SameWidth</translation>
    </message>
    <message>
        <source>宽度高度都相同</source>
        <translation>Same WidthHeight</translation>
    </message>
    <message>
        <source>对象移动到下一层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>对象移动到前一层</source>
        <translation>Moved To lastForward</translation>
    </message>
    <message>
        <source>对象移动到最前层</source>
        <translation>Moved To Forward</translation>
    </message>
    <message>
        <source>对象移动最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>层次</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>Tool(&amp;T)</translation>
    </message>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>AlignLeft</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>平移视图</source>
        <translation>Pan View</translation>
    </message>
    <message>
        <source>底层版本号</source>
        <translation>Version Number</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>恢复&#10;原图</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>扇形</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>打开&#10;工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>打开宏指令编辑器</source>
        <translation>Open Macro Edit</translation>
    </message>
    <message>
        <source>打开属性设置</source>
        <translation>Open Property Setting</translation>
    </message>
    <message>
        <source>打开工程(&amp;O)...</source>
        <translation>Open Project(&amp;O)</translation>
    </message>
    <message>
        <source>打开工程(O)</source>
        <translation>Open Project(O)</translation>
    </message>
    <message>
        <source>打开文本一览表</source>
        <translation>Open ListTable</translation>
    </message>
    <message>
        <source>扩展工具栏</source>
        <translation>Extended Toolbar</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>PolyLine</translation>
    </message>
    <message>
        <source>折线(&amp;B)</source>
        <translation>PolyLine(&amp;B)</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警控件</source>
        <translation>Alarm Control</translation>
    </message>
    <message>
        <source>报警显示</source>
        <translation>Alarm Display</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>控件(K)</source>
        <translation>Control(C)</translation>
    </message>
    <message>
        <source>控件一览表</source>
        <translation>Control Table</translation>
    </message>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log Display</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>数位报警</source>
        <translation>Bits Alarm</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>NumDisplay</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data Display</translation>
    </message>
    <message>
        <source>数据群组</source>
        <translation>Data Group</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>文件保护(&amp;M)</source>
        <translation>File Protection(&amp;M)</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>文本&#10;一览表</source>
        <translation>Text ListTable</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>新建工程(&amp;N)...</source>
        <translation>New Project(&amp;N)</translation>
    </message>
    <message>
        <source>新建工程(N)</source>
        <translation>New Project(N)</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>旋转按钮</source>
        <translation>Rotating button</translation>
    </message>
    <message>
        <source>时间表</source>
        <translation>Time Table</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>曲线/圆弧</source>
        <translation>Curve/Arc</translation>
    </message>
    <message>
        <source>曲线/圆弧(&amp;A)</source>
        <translation>Curve/Arc(&amp;A)</translation>
    </message>
    <message>
        <source>曲线连接线</source>
        <translation>Curve Cable</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>查找&#10;替换</source>
        <translation>FindReplace</translation>
    </message>
    <message>
        <source>查找替换</source>
        <translation>FindReplace</translation>
    </message>
    <message>
        <source>查看HMI信息</source>
        <translation>View HMI Information</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>标准工具栏</source>
        <translation>Standard ToolBar</translation>
    </message>
    <message>
        <source>标准状态栏</source>
        <translation>Standard Status Bar</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>椭圆(&amp;E)</source>
        <translation>Ellipse(&amp;E)</translation>
    </message>
    <message>
        <source>水平&#10;翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Horizontal Center</translation>
    </message>
    <message>
        <source>水平旋转</source>
        <translation>Horizontal Mirror</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Horizontal Equal Interval</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message Display</translation>
    </message>
    <message>
        <source>添加(A)</source>
        <translation>ADD(A)</translation>
    </message>
    <message>
        <source>添加报警</source>
        <translation>Add Alarm</translation>
    </message>
    <message>
        <source>添加数位地址报警</source>
        <translation>Add BitsAlarm</translation>
    </message>
    <message>
        <source>添加数据采集</source>
        <translation>Add DataCollection</translation>
    </message>
    <message>
        <source>添加条件报警</source>
        <translation>Add condition alarm</translation>
    </message>
    <message>
        <source>添加自定义键盘</source>
        <translation>custom Keyboard</translation>
    </message>
    <message>
        <source>添加配方</source>
        <translation>Add Recipe</translation>
    </message>
    <message>
        <source>滑块模拟量开关</source>
        <translation>Slider Analogue Switch</translation>
    </message>
    <message>
        <source>滚动箭头</source>
        <translation>Scroll Arrow</translation>
    </message>
    <message>
        <source>物件工具栏</source>
        <translation>Object ToolBar</translation>
    </message>
    <message>
        <source>状态模拟变换0</source>
        <translation>Emulation Mode Change 0</translation>
    </message>
    <message>
        <source>状态模拟变换1</source>
        <translation>Emulation Mode Change 1</translation>
    </message>
    <message>
        <source>画面属性(&amp;P)</source>
        <translation>Screen property(&amp;P)</translation>
    </message>
    <message>
        <source>留言板</source>
        <translation>Message Board</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线(&amp;L)</source>
        <translation>Line(&amp;L)</translation>
    </message>
    <message>
        <source>直线连接线</source>
        <translation>Straight Cable</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>矩形(&amp;R)</source>
        <translation>Rectangle(&amp;R)</translation>
    </message>
    <message>
        <source>离线&#10;模拟</source>
        <translation>OffLine Simulation</translation>
    </message>
    <message>
        <source>离线模拟</source>
        <translation>OffLine Simulation</translation>
    </message>
    <message>
        <source>移到上一层</source>
        <translation>Moved To lastForward</translation>
    </message>
    <message>
        <source>移到下一层(&amp;B)</source>
        <translation>Send To Bottom(&amp;B)</translation>
    </message>
    <message>
        <source>移到最上层(&amp;F)</source>
        <translation>Moved To Top(&amp;F)</translation>
    </message>
    <message>
        <source>移到最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>移动轨迹</source>
        <translation>Move Track</translation>
    </message>
    <message>
        <source>类比报警</source>
        <translation>Analog Alarm</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>粘贴(P)</source>
        <translation>Paste(P)</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>组态工具箱</source>
        <translation>Configuration Toolbox</translation>
    </message>
    <message>
        <source>绘图工具栏</source>
        <translation>Draw ToolBar</translation>
    </message>
    <message>
        <source>编译</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>编译(&amp;C)</source>
        <translation>Compile(&amp;C)</translation>
    </message>
    <message>
        <source>编译+下载</source>
        <translation>Compile+DownLoad</translation>
    </message>
    <message>
        <source>编译+下载(A)</source>
        <translation>Compile+DownLoad(A)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>自由直线</source>
        <translation>Free Line</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>视图(V)</source>
        <translation>View(V)</translation>
    </message>
    <message>
        <source>解锁</source>
        <translation>UnLock</translation>
    </message>
    <message>
        <source>设置关状态("1")</source>
        <translation>Set OFF Status("1")</translation>
    </message>
    <message>
        <source>设置开状态("0")</source>
        <translation>Set ON Status("0")</translation>
    </message>
    <message>
        <source>语言(&amp;R)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>边框刻度</source>
        <translation>Border Scale</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Border Width</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>Exit(&amp;Q)</translation>
    </message>
    <message>
        <source>退出(Q)</source>
        <translation>Exit(Q)</translation>
    </message>
    <message>
        <source>选中组下对齐</source>
        <translation>Group Down Align</translation>
    </message>
    <message>
        <source>选中组右对齐</source>
        <translation>Group AlignRight</translation>
    </message>
    <message>
        <source>选中组垂直居中</source>
        <translation>Group Vertical Center</translation>
    </message>
    <message>
        <source>选中组宽度高度都相同</source>
        <translation>GroupSame WidthHeight</translation>
    </message>
    <message>
        <source>选中组左对齐</source>
        <translation>Group AlignLeft</translation>
    </message>
    <message>
        <source>选中组水平居中</source>
        <translation>Group Horizontal Center</translation>
    </message>
    <message>
        <source>选中组高度相同</source>
        <translation>Group SameHigh</translation>
    </message>
    <message>
        <source>选择组上对齐</source>
        <translation>Group Up Align</translation>
    </message>
    <message>
        <source>选择组宽度相同</source>
        <translation>Group SameWidth</translation>
    </message>
    <message>
        <source>选项页</source>
        <translation>Option page</translation>
    </message>
    <message>
        <source>配方数据显示器</source>
        <translation>Recipe Data Display</translation>
    </message>
    <message>
        <source>配方设定(&amp;R)</source>
        <translation>Recipe Setting(&amp;R)</translation>
    </message>
    <message>
        <source>配方选择器</source>
        <translation>Recipe Selector</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>键盘组件</source>
        <translation>Keyboard Components</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static Text</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>高度相同</source>
        <translation>SameHigh</translation>
    </message>
</context>
<context>
    <name>qNewProDlgEx</name>
    <message>
        <source>Dialog</source>
        <translation>NewPro</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>通信连接</source>
        <translation>Communications Link</translation>
    </message>
    <message>
        <source>启动画面设置</source>
        <translation>StartScreen Set</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入工程的名字</source>
        <translation>Please enter the name of the project</translation>
    </message>
    <message>
        <source>请输入型号</source>
        <translation>Please enter model</translation>
    </message>
    <message>
        <source>创建文件出错</source>
        <translation>creating file Error</translation>
    </message>
    <message>
        <source>请检查路径是否正确或者规范</source>
        <translation>Please check if the path is correct or standard.</translation>
    </message>
    <message>
        <source>文件已经存在，是否覆盖？</source>
        <translation>File already exists, is it covered?</translation>
    </message>
    <message>
        <source>不能没有制造商</source>
        <translation>Cannot be without manufacturer</translation>
    </message>
    <message>
        <source>请填写一个名称</source>
        <translation>Please fill in a name</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
</context>
<context>
    <name>QNewProjectWizard</name>
    <message>
        <source>新项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>工程属性</source>
        <translation>Project Property</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name：</translation>
    </message>
    <message>
        <source>存储位置：</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>模型参数：</source>
        <translation>Model Parameters</translation>
    </message>
    <message>
        <source>模型大小：</source>
        <translation>Model size：</translation>
    </message>
    <message>
        <source>分辨率：</source>
        <translation>resolution ratio</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>用户存储器：</source>
        <translation>User Memory</translation>
    </message>
    <message>
        <source>电源供应：</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>存储空间：</source>
        <translation>Storage Space</translation>
    </message>
</context>
<context>
    <name>QNewLinkWizard</name>
    <message>
        <source>通信连接</source>
        <translation>Communications Link</translation>
    </message>
    <message>
        <source>连接编号：</source>
        <translation>Connection number:</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Connection Name:</translation>
    </message>
    <message>
        <source>设备服务：</source>
        <translation>Device Service:</translation>
    </message>
    <message>
        <source>PLC连续地址间隔：</source>
        <translation>PLC continuous address space:</translation>
    </message>
    <message>
        <source>制造商：</source>
        <translation>Manufacturers:</translation>
    </message>
    <message>
        <source>系列：</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>连接1</source>
        <translation>Connect 1</translation>
    </message>
</context>
<context>
    <name>QNewProStartScreen</name>
    <message>
        <source>不需要启动画面</source>
        <translation>No StartScreen</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need StartScreen</translation>
    </message>
    <message>
        <source>启动延时时间</source>
        <translation>Start delay time</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>图片位置</source>
        <translation>Picture Position:</translation>
    </message>
</context>
<context>
    <name>MidifyLogo</name>
    <message>
        <source>Dialog</source>
        <translation>MidifyLogo</translation>
    </message>
    <message>
        <source>不需要启动画面</source>
        <translation>No StartScreen</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need StartScreen</translation>
    </message>
    <message>
        <source>启动时间:</source>
        <translation>StartTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>图片位置:</source>
        <translation>Picture Position:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>AddressInputDialog</name>
    <message>
        <source>地址输入</source>
        <translation>Addr entry</translation>
    </message>
    <message>
        <source>输入类型：</source>
        <translation>InputType</translation>
    </message>
    <message>
        <source>10进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>地址范围：</source>
        <translation>AddressRange</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>CLR</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Address Entry</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <source>触控有效</source>
        <translation>Touch Availability</translation>
    </message>
    <message>
        <source>受位控制</source>
        <translation>By Bit Control</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>有效状态：</source>
        <translation>Valid State:</translation>
    </message>
    <message>
        <source>受用户等级控制</source>
        <translation>By user level control</translation>
    </message>
    <message>
        <source>有效最低等级</source>
        <translation>Effective minimum level</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>通知位</source>
        <translation>Notice Bit</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>显现</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>显现状态：</source>
        <translation>Show State:</translation>
    </message>
</context>
<context>
    <name>ScreenWidget</name>
    <message>
        <source>操作设置</source>
        <translation>Operate Set</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To A Specified screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return on a Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source>改变用户等级</source>
        <translation>Change User Level</translation>
    </message>
    <message>
        <source>新用户等级</source>
        <translation>New User Level</translation>
    </message>
    <message>
        <source>用户等级不足时要求登录</source>
        <translation>User level is less required to log in</translation>
    </message>
</context>
<context>
    <name>BitWidget</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Addr</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Operate Type</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
</context>
<context>
    <name>Monitorwidget</name>
    <message>
        <source>启用指示灯功能</source>
        <translation>Enable Indicator Function</translation>
    </message>
    <message>
        <source>双态监视</source>
        <translation>Two-state Monitoring</translation>
    </message>
    <message>
        <source>地址类型：</source>
        <translation>AddrType:</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>与操作地址相同</source>
        <translation>Same With Operate Addr</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr</translation>
    </message>
    <message>
        <source>字 的 位：</source>
        <translation>word bits</translation>
    </message>
    <message>
        <source>多态监视</source>
        <translation>Polymorphic Monitoring</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>状态数：</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>设定自定义状态值</source>
        <translation>Set Status Values</translation>
    </message>
</context>
<context>
    <name>WordWidget</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>字地址： </source>
        <translation>Word Addr：</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>设置常数</source>
        <translation>Set Const</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Digit Input</translation>
    </message>
    <message>
        <source>密码输入</source>
        <translation>Password Input</translation>
    </message>
    <message>
        <source>数值加</source>
        <translation>Incremented</translation>
    </message>
    <message>
        <source>数值减</source>
        <translation>Decremented</translation>
    </message>
    <message>
        <source>常  数：</source>
        <translation>Const:</translation>
    </message>
    <message>
        <source>最小值： </source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值： </source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总位数： </source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位： </source>
        <translation>Fractional Digits:</translation>
    </message>
</context>
<context>
    <name>FunctionWdiget</name>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>功能：</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>背景灯开关</source>
        <translation>Background Light Switch</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>系统重启</source>
        <translation>System Reboot</translation>
    </message>
    <message>
        <source>设置屏保时间</source>
        <translation>Setting Screensaver Time</translation>
    </message>
    <message>
        <source>触摸校正</source>
        <translation>Touch Check</translation>
    </message>
    <message>
        <source>设置系统时间</source>
        <translation>Set The System Time</translation>
    </message>
    <message>
        <source>更改用户等级</source>
        <translation>Change user level</translation>
    </message>
    <message>
        <source>注销用户等级</source>
        <translation>Cancel user level</translation>
    </message>
    <message>
        <source>触摸声音开关</source>
        <translation>Touch Voice Switch</translation>
    </message>
    <message>
        <source>历史数据操作</source>
        <translation>Historical data operation</translation>
    </message>
    <message>
        <source>配方操作</source>
        <translation>Recipe Operation</translation>
    </message>
    <message>
        <source>报警操作</source>
        <translation>Alarm Operation</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>LangSwitcher</translation>
    </message>
    <message>
        <source>无线设置</source>
        <translation>Wifi</translation>
    </message>
</context>
<context>
    <name>ExteriorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>选择状态</source>
        <translation>Select State</translation>
    </message>
    <message>
        <source>文本闪烁</source>
        <translation>Twinkling</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>输入文本</source>
        <translation>Enter Text</translation>
    </message>
    <message>
        <source>字  体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>大  小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>对  齐：</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alignleft</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>从0状态复制文字</source>
        <translation>Copy text from 0 states</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>图库路径：</source>
        <translation>Gallery path</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>Import pictures from the gallery</translation>
    </message>
    <message>
        <source>终端3D按钮效果</source>
        <translation>Terminal 3d button effect</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>Imported pictures from file</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>不使用图片</source>
        <translation>No Pic</translation>
    </message>
    <message>
        <source>从0状态复制外形</source>
        <translation>Copy shape from 0 states</translation>
    </message>
</context>
<context>
    <name>NewPLCCtrl</name>
    <message>
        <source>Dialog</source>
        <translation>NewPLCCtrl</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore Default Set</translation>
    </message>
    <message>
        <source>连接属性</source>
        <translation>Connection Properties</translation>
    </message>
    <message>
        <source>链接名称中不能包含'#'号</source>
        <translation>Link name cannot contain '#' number</translation>
    </message>
    <message>
        <source>连接编号：</source>
        <translation>Connection number:</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Connection Name:</translation>
    </message>
    <message>
        <source>本机编号：</source>
        <translation>Machine ID:</translation>
    </message>
    <message>
        <source>连接端口：</source>
        <translation>Link Port:</translation>
    </message>
    <message>
        <source>协议属性</source>
        <translation>Protocol Properties:</translation>
    </message>
    <message>
        <source>检  验：</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>DataBits:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>StopBits:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>通信方式：</source>
        <translation>Communication mode:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProtocolDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>制造商：</source>
        <translation>Manufacturers:</translation>
    </message>
    <message>
        <source>系列：</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>Communication Settings</translation>
    </message>
    <message>
        <source>站号：</source>
        <translation>Station Number:</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>Msec</translation>
    </message>
    <message>
        <source>最大读写长度：</source>
        <translation>Max RW Length:</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>重试次数：</source>
        <translation>Retry:</translation>
    </message>
    <message>
        <source>帧间隔时间：</source>
        <translation>Frame Interval:</translation>
    </message>
    <message>
        <source>次</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>最小通信周期：</source>
        <translation>MinCycle:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QVarNewdlg</name>
    <message>
        <source>Dialog</source>
        <translation>NewVar</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>ASCII字符串</source>
        <translation>ASCII String</translation>
    </message>
</context>
<context>
    <name>QVardlg</name>
    <message>
        <source>Dialog</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>变量名</source>
        <translation>VariableName</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>连接地址</source>
        <translation>ConnectAddr</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>Dialog</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB DownLoad</translation>
    </message>
    <message>
        <source>下载到U盘</source>
        <translation>Download To U Disk</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>是否下载汉字库</source>
        <translation>DownLoad Chinese character library</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UpGradeDlg</name>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>升级路径：</source>
        <translation>Upgrade Path:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB DownLoad</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Start Upgrade</translation>
    </message>
</context>
<context>
    <name>FindAddrDlg</name>
    <message>
        <source>查找类型</source>
        <translation>Find Type</translation>
    </message>
    <message>
        <source>地址查找</source>
        <translation>Address Find</translation>
    </message>
    <message>
        <source>文本查找</source>
        <translation>Text Find</translation>
    </message>
    <message>
        <source>文本替换</source>
        <translation>Text Replace</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find What:</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replace With:</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match Case</translation>
    </message>
    <message>
        <source>完全匹配</source>
        <translation>Whole Match</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Dialog</source>
        <translation>TextViewer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>List text</source>
        <translation>List text</translation>
    </message>
    <message>
        <source>文本一览表</source>
        <translation>List text</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Double click modify text</source>
        <translation>Double click modify text</translation>
    </message>
    <message>
        <source>Select the location to store</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>Please select the file</source>
        <translation>Please select the file</translation>
    </message>
    <message>
        <source>The text is export</source>
        <translation>The text is export</translation>
    </message>
    <message>
        <source>The text export successful</source>
        <translation>The text export successful</translation>
    </message>
    <message>
        <source>The text is import</source>
        <translation>The text is import</translation>
    </message>
    <message>
        <source>The text imported successfully</source>
        <translation>The text imported successfully</translation>
    </message>
</context>
<context>
    <name>Tvn_FindItemsDlg</name>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
    <message>
        <source>显示指定寄存器</source>
        <translation>Dis Register</translation>
    </message>
    <message>
        <source>显示指定地址</source>
        <translation>Dis assign address</translation>
    </message>
</context>
<context>
    <name>Compress</name>
    <message>
        <source>Dialog</source>
        <translation>Compress/UnCompress</translation>
    </message>
    <message>
        <source>压缩/解压</source>
        <translation>Compress/UnCompress</translation>
    </message>
    <message>
        <source>生成压缩文件</source>
        <translation>Generate the zip file:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>开始压缩</source>
        <translation>Start Compress</translation>
    </message>
    <message>
        <source>解压缩文件</source>
        <translation>Unzip the files</translation>
    </message>
    <message>
        <source>压缩文件：</source>
        <translation>Compressed file:</translation>
    </message>
    <message>
        <source>开始解压</source>
        <translation>Start UnZip</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选择要存储的位置</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>选择要解压的文件</source>
        <translation>Select the file to unpack</translation>
    </message>
    <message>
        <source>文件名不正确</source>
        <translation>File Name Error</translation>
    </message>
    <message>
        <source>请保存为“</source>
        <translation>Please save as</translation>
    </message>
    <message>
        <source>”格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>路径不存在</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>是否创建该路径</source>
        <translation>Create the path?</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>是否覆盖该文件</source>
        <translation>Overwrite the file?</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>请检查路径是否正确</source>
        <translation>Please check that the path is correct</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>MarcoFindDlg</name>
    <message>
        <source>宏查找</source>
        <translation>Macrofind</translation>
    </message>
    <message>
        <source>脚本名称：</source>
        <translation>MacroName</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>globalScriptDlg</name>
    <message>
        <source>全局宏管理器</source>
        <translation>GlobalMacro Manager</translation>
    </message>
    <message>
        <source>宏指令列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>宏指令名称</source>
        <translation>Macro Name</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>是否受控触发</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
</context>
<context>
    <name>newGlobalScriptDlg</name>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>宏指令名称：</source>
        <translation>Macro Name:</translation>
    </message>
    <message>
        <source>执行频率：</source>
        <translation>Executive frequency:</translation>
    </message>
    <message>
        <source>x100MS</source>
        <translation>x100MS</translation>
    </message>
    <message>
        <source>执行次数：</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>0表示一直执行</source>
        <translation>0 Always Run</translation>
    </message>
    <message>
        <source>受控触发</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>受控类型：</source>
        <translation>Trigger Type</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>受控地址：</source>
        <translation>Address Trigger:</translation>
    </message>
    <message>
        <source>LB0</source>
        <translation>LB0</translation>
    </message>
    <message>
        <source>写脚本</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>initScriptDlg</name>
    <message>
        <source>初始化宏管理器</source>
        <translation>Initialization Macro Manager</translation>
    </message>
    <message>
        <source>宏指令列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>宏指令名称</source>
        <translation>Macro Name</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>newInitScriptDlg</name>
    <message>
        <source>宏名称：</source>
        <translation>Macro Name:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>scriptFun</name>
    <message>
        <source>执行方式：</source>
        <translation>Comply Type</translation>
    </message>
    <message>
        <source>无条件执行</source>
        <translation>Unconditional implementation</translation>
    </message>
    <message>
        <source>地址触发</source>
        <translation>Addr Trigger</translation>
    </message>
    <message>
        <source>受控地址：</source>
        <translation>Address Trigger:</translation>
    </message>
    <message>
        <source>LB0</source>
        <translation>LB0</translation>
    </message>
    <message>
        <source>执行频率：</source>
        <translation>Executive frequency:</translation>
    </message>
    <message>
        <source>x100MS</source>
        <translation>x100MS</translation>
    </message>
    <message>
        <source>执行次数：</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>0表示一直执行</source>
        <translation>0 Always Run</translation>
    </message>
    <message>
        <source>函数名称：</source>
        <translation>f\Function Name:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MarcoUseDisplay</name>
    <message>
        <source>宏指令使用一览表</source>
        <translation>A Macro Instruction Using List</translation>
    </message>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
</context>
<context>
    <name>MacroDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>宏指令名称：</source>
        <translation>Macro Name:</translation>
    </message>
</context>
<context>
    <name>QLineDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>半圆</source>
        <translation>semi-circle</translation>
    </message>
    <message>
        <source>无形状</source>
        <translation>Shapeless</translation>
    </message>
    <message>
        <source>实心三角形</source>
        <translation>Filled Triangle</translation>
    </message>
    <message>
        <source>向右箭头</source>
        <translation> E-resize</translation>
    </message>
    <message>
        <source>折三角形</source>
        <translation>Fold Triangle</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>端点形状：</source>
        <translation>End shape：</translation>
    </message>
    <message>
        <source>末端箭头：</source>
        <translation>End Arrow：</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
</context>
<context>
    <name>QRectDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
</context>
<context>
    <name>QMultiStateGenelCunstomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>MultiStateGenelCunstom</translation>
    </message>
    <message>
        <source>自定状态值</source>
        <translation>Custom State Values</translation>
    </message>
    <message>
        <source>值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>往上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>往下移</source>
        <translation>down</translation>
    </message>
    <message>
        <source>设定值：</source>
        <translation>setValue:</translation>
    </message>
</context>
<context>
    <name>SwitchDlg</name>
    <message>
        <source>通用设置</source>
        <translation>General setting</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Screen Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>MultiState Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>云端上传</source>
        <translation>Upload Cloud</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>UseMacro:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>RoundedRectGenDlg</name>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>X弯道半径：</source>
        <translation>X Bend Radius</translation>
    </message>
    <message>
        <source>Y弯道半径：</source>
        <translation>Y Bend Radius</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Tpoints</translation>
    </message>
</context>
<context>
    <name>ArcGenDlg</name>
    <message>
        <source>填充</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>ShortDashed</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>DotDash</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Crossed</translation>
    </message>
</context>
<context>
    <name>HMIStatusDialog</name>
    <message>
        <source>HMI状态</source>
        <translation>HMI State</translation>
    </message>
    <message>
        <source>HMI信息写入PLC</source>
        <translation>HMI Information Write To PLC</translation>
    </message>
    <message>
        <source>当前画面序号</source>
        <translation>Screen Index</translation>
    </message>
    <message>
        <source>当前配方序号</source>
        <translation>Recipe Index</translation>
    </message>
    <message>
        <source>当前用户等级</source>
        <translation>User Level</translation>
    </message>
</context>
<context>
    <name>RecipePropertyDialog</name>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>配方长度：</source>
        <translation>RecipeLen</translation>
    </message>
    <message>
        <source>配方总数：</source>
        <translation>RecipeTotal</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>写配方到PLC</source>
        <translation>Write Recipe to PLC</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>从PLC读取配方</source>
        <translation>Read Recipe from PLC</translation>
    </message>
    <message>
        <source>读取地址与写入地址相同</source>
        <translation>Read Address Identical to Write Address</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>配方记忆体</source>
        <translation>Recipe Memory</translation>
    </message>
    <message>
        <source>地址范围：</source>
        <translation>AddressRange</translation>
    </message>
    <message>
        <source>当前配方</source>
        <translation>Current Recipe</translation>
    </message>
    <message>
        <source>配方编号寄存器：</source>
        <translation>Recipe Number Register:</translation>
    </message>
    <message>
        <source>导出配方</source>
        <translation>Export Recipe</translation>
    </message>
    <message>
        <source>导入配方</source>
        <translation>Import Recipe</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>DataItem</translation>
    </message>
    <message>
        <source>数 据：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>配方数据复制</source>
        <translation>Copy Recipe Data </translation>
    </message>
    <message>
        <source>目标配方编号：</source>
        <translation>Target recipe number:</translation>
    </message>
    <message>
        <source>源配方编号：</source>
        <translation>Source recipe number:</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
</context>
<context>
    <name>PLCControlDialog</name>
    <message>
        <source>PLC控制</source>
        <translation>PLC Control</translation>
    </message>
    <message>
        <source>控制画面切换</source>
        <translation>Control Screen Switch</translation>
    </message>
    <message>
        <source>控制更改配方</source>
        <translation>Control Change into Recipe</translation>
    </message>
    <message>
        <source>控制写入配方</source>
        <translation>Control Write into Recipe</translation>
    </message>
    <message>
        <source>控制当前权限等级</source>
        <translation>Control Current PermissionLevel</translation>
    </message>
</context>
<context>
    <name>SystemPropertyDialog</name>
    <message>
        <source>触摸屏参数设置</source>
        <translation>Touch screen parameter settings</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Dis Model</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>用户等级密码设定</source>
        <translation>User level password setting</translation>
    </message>
    <message>
        <source>等级1</source>
        <translation>Level One</translation>
    </message>
    <message>
        <source>等级2</source>
        <translation>Level Two</translation>
    </message>
    <message>
        <source>等级3</source>
        <translation>Level Three</translation>
    </message>
    <message>
        <source>等级4</source>
        <translation>Level Four</translation>
    </message>
    <message>
        <source>等级5</source>
        <translation>Level Five</translation>
    </message>
    <message>
        <source>等级6</source>
        <translation>Level Six</translation>
    </message>
    <message>
        <source>等级7</source>
        <translation>Level Seven</translation>
    </message>
    <message>
        <source>等级8</source>
        <translation>Level eight</translation>
    </message>
    <message>
        <source>默认用户等级</source>
        <translation>Default user level</translation>
    </message>
    <message>
        <source>最高权限密码</source>
        <translation>Supreme Authority Password</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>权限操作</source>
        <translation>Authority</translation>
    </message>
    <message>
        <source>使能上载</source>
        <translation>Enable Upload</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>启动画面</source>
        <translation>StartScreen</translation>
    </message>
    <message>
        <source>屏幕保护时间</source>
        <translation>Screen ProtectTime</translation>
    </message>
    <message>
        <source>闪烁频率</source>
        <translation>Flicker frequency</translation>
    </message>
    <message>
        <source>报警声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>触摸声音</source>
        <translation>Touch sound</translation>
    </message>
    <message>
        <source>是否屏保画面</source>
        <translation>Screensavers Screen</translation>
    </message>
    <message>
        <source>*该密码与下载对话框中的密码相同</source>
        <translation>* the password is the same as the password in the download dialog.</translation>
    </message>
    <message>
        <source>上载是否需要密码</source>
        <translation>Upload Need Password?</translation>
    </message>
</context>
<context>
    <name>ClockPropertyDialog</name>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>下载系统时钟到HMI</source>
        <translation>Download system clock to HMI</translation>
    </message>
    <message>
        <source>写时间到PLC</source>
        <translation>Write Time/Data To PLC</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>16位BCD</source>
        <translation>16-bits-BCD</translation>
    </message>
    <message>
        <source>长    度：</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>WriteAddress</translation>
    </message>
    <message>
        <source>启动方式</source>
        <translation>StartMethod</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trig Bit</translation>
    </message>
    <message>
        <source>与PLC时间同步</source>
        <translation>Time synchronization with PLC</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress</translation>
    </message>
</context>
<context>
    <name>Tvn_MulLanguageDlg</name>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言总数：</source>
        <translation>total:</translation>
    </message>
    <message>
        <source>当前语言：</source>
        <translation>current:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
</context>
<context>
    <name>Tvn_CloudPropertyDlg</name>
    <message>
        <source>云端设置</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>云端协议：</source>
        <translation>protocol:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>云协议1</source>
        <translation>protocol 1</translation>
    </message>
    <message>
        <source>云协议2</source>
        <translation>protocol 2</translation>
    </message>
    <message>
        <source>云协议3</source>
        <translation>protocol 3</translation>
    </message>
    <message>
        <source>云协议4</source>
        <translation>protocol 4</translation>
    </message>
    <message>
        <source>云协议5</source>
        <translation>protocol 5</translation>
    </message>
    <message>
        <source>云协议6</source>
        <translation>protocol 6</translation>
    </message>
</context>
<context>
    <name>BitAlarmDialog</name>
    <message>
        <source>数位地址报警</source>
        <translation>MulBit address alarm</translation>
    </message>
    <message>
        <source>类 型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>连续位</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>连续字的位</source>
        <translation>Bits of word</translation>
    </message>
    <message>
        <source>字的值</source>
        <translation>value of word</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>ScanTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>位    号：</source>
        <translation>Bit：</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Word:</translation>
    </message>
    <message>
        <source>报警触发时跳转画面：</source>
        <translation>jump the screen when Alarm is triggered</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>No Use</translation>
    </message>
    <message>
        <source>报警清除时跳回画面：</source>
        <translation>clear the screen when Alarm is triggered</translation>
    </message>
</context>
<context>
    <name>CondAlarmDialog</name>
    <message>
        <source>条件报警</source>
        <translation>Conditional alarm</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>大    小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>ScanTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>类比警报</source>
        <translation>Analog alarm</translation>
    </message>
    <message>
        <source>地 址：</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>种 类：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>界 限：</source>
        <translation>limit:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>word</translation>
    </message>
</context>
<context>
    <name>LoadShape</name>
    <message>
        <source>Dialog</source>
        <translation>LoadShape</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
</context>
<context>
    <name>QMStateBtn</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>写入地址和监视地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>键盘输入</source>
        <translation>Keyboard entry</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>increase </translation>
    </message>
    <message>
        <source>递减</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>递增（绕回）</source>
        <translation>Increase (back)</translation>
    </message>
    <message>
        <source>递减（绕回）</source>
        <translation>Decline(back)</translation>
    </message>
    <message>
        <source>监控地址</source>
        <translation>Monitor address: </translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address: </translation>
    </message>
</context>
<context>
    <name>DropDownListDlg</name>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>方  向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>UseMacro:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>Word address: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>状态值</source>
        <translation>State value </translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation> is out of range</translation>
    </message>
</context>
<context>
    <name>QValueDlg</name>
    <message>
        <source>数值显示器</source>
        <translation>Data Display</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>QValueBaseDlg</name>
    <message>
        <source>数值输入/显示</source>
        <translation>Digit Input/Display</translation>
    </message>
    <message>
        <source>ASCII输入/显示</source>
        <translation>ASCII Input/Display</translation>
    </message>
    <message>
        <source>日期/时间显示</source>
        <translation>Date/Time Display</translation>
    </message>
    <message>
        <source>监控地址：</source>
        <translation>Monitor address:</translation>
    </message>
    <message>
        <source>允许输入</source>
        <translation>Allow input</translation>
    </message>
    <message>
        <source>输入地址：</source>
        <translation>Input address</translation>
    </message>
    <message>
        <source>与监视地址相同</source>
        <translation>Same As Monitor Address</translation>
    </message>
    <message>
        <source>显示监控地址</source>
        <translation>ShowAddr</translation>
    </message>
    <message>
        <source>是否显示输入标志</source>
        <translation>ShowInput</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>数值输入范围</source>
        <translation>ValueInput Range</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>RangeType:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>缩放设置</source>
        <translation>Zoom Set</translation>
    </message>
    <message>
        <source>增  益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>高低字节互换</source>
        <translation>High/Low Byte Swap</translation>
    </message>
    <message>
        <source>监控日期/时间</source>
        <translation>Monitor Date/Time</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>UseMacro:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>16位8进制数</source>
        <translation>16-Bit Octal</translation>
    </message>
    <message>
        <source>16位16进制数</source>
        <translation>16-Bit Hex</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>32位8进制数</source>
        <translation>32-Bit Octal</translation>
    </message>
    <message>
        <source>32位16进制数</source>
        <translation>32-Bit Hex</translation>
    </message>
    <message>
        <source>不能隐藏所有时间和星期</source>
        <translation>Cannot hide all the time and week</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>QValueShowDlg</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>一般字体</source>
        <translation>General Font</translation>
    </message>
    <message>
        <source>数码字体</source>
        <translation>Digital Font</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>96</source>
        <translation>96</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alignleft</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>调整：</source>
        <translation>Adjustment:</translation>
    </message>
    <message>
        <source>前面去0</source>
        <translation>Go ahead 0</translation>
    </message>
    <message>
        <source>0领头</source>
        <translation>Zero First</translation>
    </message>
    <message>
        <source>空格领头</source>
        <translation>Space First</translation>
    </message>
    <message>
        <source>自定义显示</source>
        <translation>customShow</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Color Set</translation>
    </message>
    <message>
        <source>数值颜色：</source>
        <translation>Value Color:</translation>
    </message>
    <message>
        <source>数值背景色：</source>
        <translation>Value BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>低位背景色：</source>
        <translation>LowBit BG Color:</translation>
    </message>
    <message>
        <source>高位背景色：</source>
        <translation>HighBit BG Color:</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>Import pictures from the gallery</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>Imported pictures from file</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>范围显示设置</source>
        <translation>Range Display setting</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>RangeType:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>低 限 值：</source>
        <translation>LowLimit value:</translation>
    </message>
    <message>
        <source>高 限 值：</source>
        <translation>HighLimit value:</translation>
    </message>
    <message>
        <source>终端3D按钮效果</source>
        <translation>Terminal 3d button effect</translation>
    </message>
    <message>
        <source>汉字库字体</source>
        <translation>Chinese font</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>StaticTexts</name>
    <message>
        <source>Dialog</source>
        <translation>StaticTexts</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>StaticTextDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>字 体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字 距：</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>大 小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>对 齐：</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alignleft</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>UnderLine</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜  色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
</context>
<context>
    <name>qScale</name>
    <message>
        <source>Dialog</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>ScalesDlg</name>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>线条色：</source>
        <translation>Line Color:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>文本方向：</source>
        <translation>Text Orientation:</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Show Primary Scale Values</translation>
    </message>
    <message>
        <source>主刻度分割数：</source>
        <translation>Primary Scale Divisions</translation>
    </message>
    <message>
        <source>副刻度分割数：</source>
        <translation>SubScale Num</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>小数位：</source>
        <translation>Fractional Digits:</translation>
    </message>
</context>
<context>
    <name>ScatterWidget</name>
    <message>
        <source>移动控制</source>
        <translation>MobileCtrl</translation>
    </message>
    <message>
        <source>移动切换条件：</source>
        <translation>Move Switch Condition</translation>
    </message>
    <message>
        <source>轨迹点总数：</source>
        <translation>Track Points:</translation>
    </message>
    <message>
        <source>移动控制地址：</source>
        <translation>Move Ctrl Addr</translation>
    </message>
    <message>
        <source>Y 坐 标：</source>
        <translation>Y coordinates:</translation>
    </message>
    <message>
        <source>轨 迹 点：</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>X 坐 标：</source>
        <translation>X coordinates:</translation>
    </message>
    <message>
        <source>移动间隔时间：</source>
        <translation>Moving interval:</translation>
    </message>
    <message>
        <source>初始轨迹点：</source>
        <translation>Initial Track:</translation>
    </message>
    <message>
        <source>100毫秒</source>
        <translation>100 Msec</translation>
    </message>
    <message>
        <source>移动方式：</source>
        <translation>Moving Mode:</translation>
    </message>
    <message>
        <source>设定轨迹点预设值</source>
        <translation>Set track points Default</translation>
    </message>
    <message>
        <source>按时间切换</source>
        <translation>Switch by Time</translation>
    </message>
    <message>
        <source>按预设值切换</source>
        <translation>Switch by default</translation>
    </message>
    <message>
        <source>循环移动</source>
        <translation>Circular movement</translation>
    </message>
    <message>
        <source>往返移动</source>
        <translation>shuttlecock </translation>
    </message>
    <!-- the trajectory point page's own messages -->
    <message>
        <source>轨迹点个数为0</source>
        <translation>Locus number is 0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>移动控制地址</source>
        <translation>Mobile control address</translation>
    </message>
</context>
<context>
    <name>moveTrackDlg</name>
    <message>
        <source>移动轨迹</source>
        <translation>Move Track</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>moveTrackGeneral</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>RangeType:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>Import pictures from the gallery</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>Imported pictures from file</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>最小值地址</source>
        <translation>Minimum address</translation>
    </message>
    <message>
        <source>最大值地址</source>
        <translation>Maximum address</translation>
    </message>
</context>
<context>
    <name>QRcodeDlg</name>
    <message>
        <source>二维码</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QRcodeGeneral</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QChartDlg</name>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>permissionSet</translation>
    </message>
</context>
<context>
    <name>QChartCommon</name>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>源范围</source>
        <translation>Source Range</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>RangeType:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>数据属性</source>
        <translation>Data Property</translation>
    </message>
    <message>
        <source>  数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>两极柱</source>
        <translation>Bipolar Bar</translation>
    </message>
    <message>
        <source>中点:</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
</context>
<context>
    <name>QChartCmColor</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>图  案：</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>方  向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>图案色：</source>
        <translation>Figure Color:</translation>
    </message>
</context>
<context>
    <name>QChartMeter</name>
    <message>
        <source>数据属性</source>
        <translation>Data Property</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>显示方向：</source>
        <translation>DisplayDirection:</translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
</context>
<context>
    <name>QChartMeColor</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>细直线</source>
        <translation>Thin Line</translation>
    </message>
    <message>
        <source>粗直线</source>
        <translation>Wide Line</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>指针类型：</source>
        <translation>NeedleType:</translation>
    </message>
    <message>
        <source>形状：</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>半圆指针向上</source>
        <translation>Pointer of semi-circle up</translation>
    </message>
    <message>
        <source>全圆指针向上</source>
        <translation>Pointer of circle up</translation>
    </message>
    <message>
        <source>全圆指针向下</source>
        <translation>Pointer of circle down</translation>
    </message>
    <message>
        <source>四分之三圆指针向上</source>
        <translation>Pointer of three-fourths circle up</translation>
    </message>
    <message>
        <source>标尺颜色：</source>
        <translation>Scale Color:</translation>
    </message>
    <message>
        <source>显示主刻度</source>
        <translation>Show Primary Scale</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Show Scale Values</translation>
    </message>
    <message>
        <source>主刻度分割数：</source>
        <translation>Primary Scale Divisions</translation>
    </message>
    <message>
        <source>显示次刻度</source>
        <translation>Show secondary Scale</translation>
    </message>
    <message>
        <source>次刻度分割数：</source>
        <translation>Secondary Scale Divisions</translation>
    </message>
</context>
<context>
    <name>DonutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>数据属性</source>
        <translation>Data Property</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>MIN:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>MAX:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>画圆环</source>
        <translation>Draw Ring</translation>
    </message>
    <message>
        <source>画圆弧</source>
        <translation>drawArc</translation>
    </message>
    <message>
        <source>线   型：</source>
        <translation>LineType</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Crossed</translation>
    </message>
    <message>
        <source>圆环半径：</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>圆弧起始角：</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>圆弧跨度：</source>
        <translation>span</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>线颜色：</source>
        <translation>Color；</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
</context>
<context>
    <name>QImageShowDlg</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>显示类型</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Picture</translation>
    </message>
    <message>
        <source>多幅切换</source>
        <translation>Multiple Switch</translation>
    </message>
    <message>
        <source>状态切换条件</source>
        <translation> state-switch conditions</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>受控设置</source>
        <translation>Controlled Settings</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>Interval Time:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>删除该状态图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>选择外部图片</source>
        <translation>Extern Picture</translation>
    </message>
    <message>
        <source>选择图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
</context>
<context>
    <name>QFlowBlockGenDlg</name>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>流动块背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>流动块前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>管道背景色：</source>
        <translation>Pipe BG Color</translation>
    </message>
    <message>
        <source>管道前景色：</source>
        <translation>Pipe FG Color:</translation>
    </message>
    <message>
        <source>边  框  色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>流动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>流动块数：</source>
        <translation>Blocks:</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>流动速度：</source>
        <translation>Flow velocity:</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>无边线</source>
        <translation>No Border</translation>
    </message>
</context>
<context>
    <name>qFlowBlock</name>
    <message>
        <source>Dialog</source>
        <translation>FlowBlock</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>TableDlg</name>
    <message>
        <source>横向个数：</source>
        <translation>Horizontal Number</translation>
    </message>
    <message>
        <source>线条类型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>纵向个数：</source>
        <translation>Vertical Number:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>线条颜色：</source>
        <translation>Line Color:</translation>
    </message>
    <message>
        <source>边 框 色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>动态控制</source>
        <translation>Dynamic control</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
</context>
<context>
    <name>QStaticPictureDlg</name>
    <message>
        <source>GIF显示器</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Prop</translation>
    </message>
    <message>
        <source>选择图片：</source>
        <translation>Select Pic</translation>
    </message>
    <message>
        <source>运行测试</source>
        <translation>Run Testing</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop Running</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit:</translation>
    </message>
    <message>
        <source>受位控制</source>
        <translation>By Bit Control</translation>
    </message>
    <message>
        <source>有效状态：</source>
        <translation>Valid State:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>permissionSet</translation>
    </message>
</context>
<context>
    <name>HisdatalogPropertyDialog</name>
    <message>
        <source>数据采集</source>
        <translation>Data Collect</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>取满处理</source>
        <translation>Sample Full Processing</translation>
    </message>
    <message>
        <source>停止取样</source>
        <translation>Stop Sampling</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>满界限</source>
        <translation>Full Limit</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>取样地址：</source>
        <translation>Sample Addr</translation>
    </message>
    <message>
        <source>取样方式</source>
        <translation>Sample Method</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>整点</source>
        <translation>Clocked</translation>
    </message>
    <message>
        <source>时距</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>于</source>
        <translation>At</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>取样长度：</source>
        <translation>Sample Length:</translation>
    </message>
    <message>
        <source>取样总数：</source>
        <translation>Number of Sampling:</translation>
    </message>
    <message>
        <source>所需内存：</source>
        <translation>Required memory</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>数据项属性</source>
        <translation>Data Item Property</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Addr:</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>DataType：</translation>
    </message>
    <message>
        <source>显示类别：</source>
        <translation>Display Type:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>增  益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
</context>
<context>
    <name>DataTransDialog</name>
    <message>
        <source>资料传输</source>
        <translation>Data Transmission</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>源地址</source>
        <translation>Source Addr</translation>
    </message>
    <message>
        <source>目标地址</source>
        <translation>Target Addr</translation>
    </message>
    <message>
        <source>传输方式</source>
        <translation>Transmission Mode</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>DataTransPropertyDialog</name>
    <message>
        <source>资料传输项</source>
        <translation>Data transmission Item</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trig Bit</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>长  度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>源地址：</source>
        <translation>Source Addr:</translation>
    </message>
    <message>
        <source>目标地址：</source>
        <translation>TargetAddr:</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>双字</source>
        <translation>Double Word</translation>
    </message>
</context>
<context>
    <name>FileProtectionDialog</name>
    <message>
        <source>保护文件</source>
        <translation>Protect File</translation>
    </message>
    <message>
        <source>使用密码保护文件</source>
        <translation>Use Password To Protect File</translation>
    </message>
    <message>
        <source>设置密码后，该文件需要密码才能打开，请牢记您的密码。（密码区分大小写）</source>
        <translation>After the file to encrypted password to open, Please remember your password;Passwords are case sensitive</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>更多颜色…</source>
        <translation>More Color</translation>
    </message>
</context>
<context>
    <name>ImageLibraryDialog</name>
    <message>
        <source>图库</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>添加自定义图库文件</source>
        <translation>Add custom gallery</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>无效的layout文件：</source>
        <translation>Invalid layout file:</translation>
    </message>
</context>
<context>
    <name>QXYTrendChartXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示Y轴曲线</source>
        <translation>Show Y axis curve</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X-Axis Curve</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Primary partition number</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub partition number</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
</context>
<context>
    <name>QDataGroupChartXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示Y轴曲线</source>
        <translation>Show Y axis curve</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X-Axis Curve</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Primary partition number</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub partition number</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
</context>
<context>
    <name>DataGroupGenDlg</name>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sampling Count:</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Btm color</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>画点标记</source>
        <translation>Draw Point Marker</translation>
    </message>
    <message>
        <source>画连接线</source>
        <translation>Draw Connected Line</translation>
    </message>
</context>
<context>
    <name>QDataGroup</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QCopyScreenDlg</name>
    <message>
        <source>复制到当前画面</source>
        <translation>Copy To Current Screen</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source> 确定 </source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QCopyWindowDlg</name>
    <message>
        <source>复制到当前窗口</source>
        <translation>Copy To Current Window</translation>
    </message>
    <message>
        <source>窗口名称：</source>
        <translation>Window Name：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QTreeCtrlNewScreenDlg</name>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>画面1</source>
        <translation>Screen1</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QNewWindowDlg</name>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>窗口显示大小</source>
        <translation>Window DisplaySize</translation>
    </message>
    <message>
        <source>窗口宽度：</source>
        <translation>WindowWidth:</translation>
    </message>
    <message>
        <source>窗口高度：</source>
        <translation>WindowHeight:</translation>
    </message>
    <message>
        <source>窗口显示位置</source>
        <translation>Window Displayposition</translation>
    </message>
    <message>
        <source>屏幕居中显示</source>
        <translation>Screen Centered</translation>
    </message>
    <message>
        <source>指定坐标位置</source>
        <translation>Specified Coordinates</translation>
    </message>
    <message>
        <source>关闭按钮</source>
        <translation>Close Button</translation>
    </message>
    <message>
        <source>坐标X位置：</source>
        <translation>X coordinate:</translation>
    </message>
    <message>
        <source>坐标Y位置：</source>
        <translation>Y coordinate:</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>SceneCopyDialog</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>Name Cannot be empty.</translation>
    </message>
    <message>
        <source>名称首位不能为空格或者数字。</source>
        <translation>The name first cannot be blank or number.</translation>
    </message>
    <message>
        <source>该名称已经存在！</source>
        <translation>The name already exists!</translation>
    </message>
</context>
<context>
    <name>SimulatorDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>模拟</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>连接模拟器</source>
        <translation>Connection simulator</translation>
    </message>
    <message>
        <source>关闭对话框将强制退出离线模拟！</source>
        <translation>Close dialog will be forced to exit offline simulation!</translation>
    </message>
</context>
<context>
    <name>MFBtnDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Multifunction button</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic Setting</translation>
    </message>
    <message>
        <source>使用宏指令</source>
        <translation>Use Macro</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>添加线圈操作</source>
        <translation>Add a coil operation</translation>
    </message>
    <message>
        <source>添加画面操作</source>
        <translation>Add a screen operation</translation>
    </message>
    <message>
        <source>添加字操作</source>
        <translation>Add a word operation</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>功能列表：</source>
        <translation>List Of Features:</translation>
    </message>
    <message>
        <source>画面操作设置</source>
        <translation>Screen operation setting</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To A Specified screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return on a Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>线圈地址设置</source>
        <translation>coil Addr Setting</translation>
    </message>
    <message>
        <source>位地址 ：</source>
        <translation>Bit Addr：</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>字地址设置</source>
        <translation>Word Address Settings</translation>
    </message>
    <message>
        <source>字地址： </source>
        <translation>Word Addr：</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type：</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>设置数据</source>
        <translation>Setting Data</translation>
    </message>
    <message>
        <source>数据值：</source>
        <translation>DataValue:</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>Bit Addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>Word Addr</translation>
    </message>
</context>
<context>
    <name>QAlarmControlGenDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标题填充</source>
        <translation>Title fill</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>大    小：</source>
        <translation>Fontsize:</translation>
    </message>
    <message>
        <source>消    息：</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>边框填充</source>
        <translation>Border pad</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>行    数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
</context>
<context>
    <name>AlarmListDlg</name>
    <message>
        <source>Dialog</source>
        <translation>AlarmList</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>AlarmbarDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dynamic Alarm List</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>QDynAlarmBarGenDlg</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>移动速度：</source>
        <translation>Move Speed:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>报警排序</source>
        <translation>Alarm Sort</translation>
    </message>
    <message>
        <source>按时间顺序</source>
        <translation>Time sequence</translation>
    </message>
    <message>
        <source>按时间逆序</source>
        <translation>By Time Reversal</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
</context>
<context>
    <name>QHistoryDataShow</name>
    <message>
        <source>Dialog</source>
        <translation>HistoryDataDisplay</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>QHisRecordDisplayGenDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标题列</source>
        <translation>Title column</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>格线</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>颜    色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>前 景 色：</source>
        <translation>Front Color</translation>
    </message>
    <message>
        <source>边 框 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>行    数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
</context>
<context>
    <name>QHisRecordDisplaydataDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
</context>
<context>
    <name>XYTrendGenDlg</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>清除地址：</source>
        <translation>Clear Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sampling Count:</translation>
    </message>
    <message>
        <source>采样时间：</source>
        <translation>Sample Time:</translation>
    </message>
    <message>
        <source>(单位时间：秒)</source>
        <translation>(time: sec)</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Btm color</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>画点标记</source>
        <translation>Draw Point Marker</translation>
    </message>
    <message>
        <source>画连接线</source>
        <translation>Draw Connected Line</translation>
    </message>
</context>
<context>
    <name>XYTrendDlg</name>
    <message>
        <source>Dialog</source>
        <translation>XYTrend</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Curve</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>QTrend</name>
    <message>
        <source>Dialog</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Curve</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QUpLoadDlgEx</name>
    <message>
        <source>开始上传</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Upload file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayGenDlg</name>
    <message>
        <source>数据收集：</source>
        <translation>DataCollection:</translation>
    </message>
    <message>
        <source>曲线总数：</source>
        <translation>Curve Total:</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>数据来源：</source>
        <translation>Data Source:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>颜    色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>底    色：</source>
        <translation>Btm Colour:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示Y轴曲线</source>
        <translation>Show Y axis curve</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X-Axis Curve</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>DisplayTime</translation>
    </message>
    <message>
        <source>格    式：</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>时间范围</source>
        <translation>TimeRange</translation>
    </message>
    <message>
        <source>  小时：</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>  分钟：</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>    秒：</source>
        <translation>Sec:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
</context>
<context>
    <name>SchedulerItem</name>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>命令:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>操作描述</source>
        <translation>Operation description</translation>
    </message>
</context>
<context>
    <name>qMessageBoradAttr</name>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>留言信息:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>编号:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>留言信息</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>qMessageShowOne</name>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>走 马 灯：</source>
        <translation>Marquee:</translation>
    </message>
    <message>
        <source>移动速度：</source>
        <translation>Move Speed:</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>语    言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Fontsize</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>fontColor</translation>
    </message>
    <message>
        <source>前 景 色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边 框 色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>样   式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>qMessageShow</name>
    <message>
        <source>监视地址</source>
        <translation>Monitor Addr</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>QMultiCopy</name>
    <message>
        <source>多重复制</source>
        <translation>Multiple Copy</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间隔型</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>X方向属性</source>
        <translation>X Direction</translation>
    </message>
    <message>
        <source>X方向数量：</source>
        <translation>X Count:</translation>
    </message>
    <message>
        <source>X方向间隔：</source>
        <translation>X Interval:</translation>
    </message>
    <message>
        <source>Y方向属性</source>
        <translation>Y Direction</translation>
    </message>
    <message>
        <source>Y方向数量：</source>
        <translation>Y Count:</translation>
    </message>
    <message>
        <source>Y方向间隔：</source>
        <translation>Y Interval:</translation>
    </message>
    <message>
        <source>地址设置</source>
        <translation>Address Settings</translation>
    </message>
    <message>
        <source>是否地址递增</source>
        <translation>Addr Increase</translation>
    </message>
    <message>
        <source>地址递增间隔：</source>
        <translation>Address Step:</translation>
    </message>
    <message>
        <source>地址右增</source>
        <translation>Rightward</translation>
    </message>
    <message>
        <source>地址下增</source>
        <translation>Downward</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
